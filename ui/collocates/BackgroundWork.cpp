/*
 * Runs each work on its own thread and brings the outcome back through a queued call to finish().
 * Cancelling only asks a job to stop; the job stays in jobs_ until finish() or the destructor has
 * joined its thread. Several jobs can thus be winding down at once, while busy_ speaks for the
 * newest alone.
 */
#include "ui/collocates/BackgroundWork.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <thread>

struct BackgroundWork::Job {
    std::uint64_t id = 0;
    lexiquant::OperationProgress progress;
    std::function<void()> done;
    std::exception_ptr failure;
    bool cancelled = false; ///< ended by a cancel: nothing comes back
    std::thread thread;
};

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork() {
    // All jobs are asked to stop before the first join, so they wind down side by side.
    for (const std::unique_ptr<Job>& job : jobs_)
        job->progress.cancel();
    for (const std::unique_ptr<Job>& job : jobs_)
        if (job->thread.joinable())
            job->thread.join();
}

void BackgroundWork::startWork(std::function<void(lexiquant::OperationProgress&)> work,
                               std::function<void()> done) {
    cancel();
    auto job = std::make_unique<Job>();
    job->id = ++lastId_;
    job->done = std::move(done);
    // The pointer stays good when jobs_ grows, since the vector moves only the unique_ptrs.
    Job* running = job.get();
    jobs_.push_back(std::move(job));
    setBusy(true);
    running->thread = std::thread([this, running, work = std::move(work), prelude = prelude_] {
        try {
            if (prelude)
                prelude(running->progress);
            running->progress.stopIfCancelled();
            work(running->progress);
        } catch (const lexiquant::OperationCancelled&) {
            running->cancelled = true;
        } catch (...) {
            running->failure = std::current_exception();
        }
        // The object outlives the thread (its destructor joins it), and a call posted to it is
        // dropped when it is deleted first.
        QMetaObject::invokeMethod(
            this, [this, id = running->id] { finish(id); }, Qt::QueuedConnection);
    });
}

void BackgroundWork::cancel() {
    for (const std::unique_ptr<Job>& job : jobs_)
        job->progress.cancel();
    setBusy(false);
}

double BackgroundWork::fraction() const noexcept {
    return busy_ && !jobs_.empty() ? jobs_.back()->progress.fraction() : 0.0;
}

void BackgroundWork::finish(std::uint64_t id) {
    const auto found =
        std::find_if(jobs_.begin(), jobs_.end(),
                     [id](const std::unique_ptr<Job>& job) { return job->id == id; });
    if (found == jobs_.end())
        return;
    std::unique_ptr<Job> job = std::move(*found);
    jobs_.erase(found);
    job->thread.join();
    // After work 2 has replaced work 1, finish(1) joins its thread and returns here, leaving busy_
    // true for work 2.
    if (job->progress.cancelRequested() || job->cancelled || id != lastId_)
        return;
    // Cleared before the outcome is delivered, so `done` may start another work.
    setBusy(false);
    if (job->failure) {
        emit failed();
        std::rethrow_exception(job->failure);
    }
    job->done();
}

void BackgroundWork::setBusy(bool busy) {
    if (busy_ == busy)
        return;
    // Set before the signal, so that slots asking isBusy() get the new state.
    busy_ = busy;
    emit busyChanged(busy);
}
