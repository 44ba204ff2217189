// Work that a pane starts and goes on without waiting for: it runs on a thread of its own while
// the window takes input as usual; starting another work cancels the one before, whose result
// is dropped, so that only the last one asked for comes back, on the window's thread.
#pragma once

#include <QObject>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/operation_progress.h"

class BackgroundWork : public QObject {
    Q_OBJECT
public:
    explicit BackgroundWork(QObject* parent = nullptr);
    /// Cancels what runs and waits until it has stopped.
    ~BackgroundWork() override;

    /// Starts `work` on a thread of its own after cancelling the one that runs; when it ends,
    /// `done` gets its result on this object's thread. An exception of the work (but for
    /// OperationCancelled) is thrown from there instead, so the application's handler shows it.
    template <class Result>
    void start(std::function<Result(lexiquant::OperationProgress&)> work,
               std::function<void(Result&)> done) {
        auto result = std::make_shared<std::optional<Result>>();
        startWork([work = std::move(work), result](
                      lexiquant::OperationProgress& progress) { result->emplace(work(progress)); },
                  [done = std::move(done), result] { done(**result); });
    }

    /// Cancels the work that runs; its result is dropped.
    void cancel();
    /// Whether a work runs whose result will come back.
    bool isBusy() const noexcept { return busy_; }
    /// How far the work that runs has got, from 0 to 1.
    double fraction() const noexcept;

    /// Runs on the worker thread before each work; tests hold the work up here.
    void setWorkPrelude(std::function<void(lexiquant::OperationProgress&)> prelude) {
        prelude_ = std::move(prelude);
    }

signals:
    /// A work started (true), or the last one ended or was cancelled (false).
    void busyChanged(bool busy);
    /// The last work ended with an error, which is thrown next.
    void failed();

private:
    struct Job;
    void startWork(std::function<void(lexiquant::OperationProgress&)> work,
                   std::function<void()> done);
    void finish(std::uint64_t id);
    void setBusy(bool busy);

    std::vector<std::unique_ptr<Job>> jobs_; ///< running or ended, not yet joined
    std::uint64_t lastId_ = 0;
    std::function<void(lexiquant::OperationProgress&)> prelude_;
    bool busy_ = false;
};
