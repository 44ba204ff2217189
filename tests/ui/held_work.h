// Holding a window's long command on its worker thread from a test: the work waits until the
// test releases it or cancels it, and a step runs from the command's message loop once the
// progress bar shows, so that no test depends on how fast the machine is.
#pragma once

#include <QEvent>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/operation_progress.h"
#include "ui/common/LongOperation.h"

/// Counts the paint events of a widget: whether the window is drawn while a work runs.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

class HeldWork {
public:
    /// From now on each work of `operation` waits on its worker thread until released or
    /// cancelled.
    void hold(LongOperation& operation) {
        released_ = false;
        operation.setWorkPrelude([this](lexiquant::OperationProgress& progress) {
            while (!released_ && !progress.cancelRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    /// From now on each work of `operation` waits when it enters `step` (see
    /// OperationProgress::enterStep) until released or cancelled; heldAtStep() then says so.
    void holdAtStep(LongOperation& operation, std::string step) {
        released_ = false;
        operation.setStepHook(
            [this, step](std::string_view entered, const lexiquant::OperationProgress& progress) {
                if (entered != step)
                    return;
                heldAt_ = true;
                // Not for ever: a step wrongly run on the window's thread would hang the test.
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (!released_ && !progress.cancelRequested() &&
                       std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
    }
    /// Whether a work has waited at the step given to holdAtStep().
    bool heldAtStep() const { return heldAt_; }
    void release() { released_ = true; }

    /// Calls `step` from the message loop that the work runs in, once `bar` shows.
    static void OnceTheBarShows(QProgressBar* bar, std::function<void()> step) {
        auto* poll = new QTimer(bar);
        QObject::connect(poll, &QTimer::timeout, poll, [bar, poll, step] {
            if (!bar->isVisible())
                return;
            poll->stop();
            poll->deleteLater();
            step();
        });
        poll->start(1);
    }

    /// Calls `step` from the message loop that the work runs in, once `ready` holds (or after
    /// ten seconds, so that a fault fails the test instead of hanging it).
    static void OnceTrue(QObject* context, std::function<bool()> ready,
                         std::function<void()> step) {
        auto* poll = new QTimer(context);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, step, deadline] {
            if (!ready() && std::chrono::steady_clock::now() < deadline)
                return;
            poll->stop();
            poll->deleteLater();
            step();
        });
        poll->start(1);
    }

private:
    std::atomic<bool> released_ = false;
    std::atomic<bool> heldAt_ = false;
};
