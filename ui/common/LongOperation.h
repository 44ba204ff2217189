// Long commands: their work runs on a worker thread while the windows stay painted; after a
// short while a progress bar shows how far it has got, Escape or the close box cancels it, and
// every other input waits until it has ended.
#pragma once

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/operation_progress.h"

class QProgressBar;
class QWidget;

class LongOperation : public QObject {
    Q_OBJECT
public:
    /// The work reports to and checks the cancel through its OperationProgress.
    using Work = std::function<void(lexiquant::OperationProgress&)>;

    static constexpr std::chrono::milliseconds kDefaultProgressDelay{500};

    /// Runs the long commands of `window`: its close box cancels them. `progressBar` (hidden
    /// until needed; its owner places it) shows their progress.
    LongOperation(QWidget* window, QProgressBar* progressBar);
    ~LongOperation() override;

    /// How long the work runs before the progress bar shows.
    void setProgressDelay(std::chrono::milliseconds delay) { progressDelay_ = delay; }
    /// Runs on the worker thread before each work; tests hold the work up here.
    void setWorkPrelude(Work prelude) { prelude_ = std::move(prelude); }
    /// Runs as each work enters one of its steps; tests hold the work up there.
    void setStepHook(lexiquant::OperationProgress::StepHook hook) { stepHook_ = std::move(hook); }

    /// Runs `work` on a worker thread under the wait cursor and returns once it has ended; the
    /// windows are painted meanwhile and take no input but Escape and the close box, which
    /// cancel the work (a close waits until the work has stopped, then closes `window`).
    /// True when the work ran to its end, false when it stopped on a cancel by throwing
    /// lexiquant::OperationCancelled; any other exception of the work is thrown here.
    /// Throws lexiquant::Error while another work runs.
    bool run(const Work& work);

    /// run() for work that makes a result: the result, or nothing when the work was cancelled.
    template <class Compute>
    auto compute(Compute&& work)
        -> std::optional<std::invoke_result_t<Compute&, lexiquant::OperationProgress&>> {
        std::optional<std::invoke_result_t<Compute&, lexiquant::OperationProgress&>> result;
        if (!run([&](lexiquant::OperationProgress& progress) { result.emplace(work(progress)); }))
            result.reset();
        return result;
    }

    bool isRunning() const noexcept { return progress_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    QPointer<QProgressBar> progressBar_;
    std::chrono::milliseconds progressDelay_ = kDefaultProgressDelay;
    Work prelude_;
    lexiquant::OperationProgress::StepHook stepHook_;
    lexiquant::OperationProgress* progress_ = nullptr; ///< of the work running, else null
    bool closeWanted_ = false;
};
