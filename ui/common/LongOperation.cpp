/*
 * Runs a piece of work on a thread of its own while the caller waits in a nested event loop, so
 * windows keep repainting. An event filter on the whole application holds back user input
 * meanwhile and turns Escape or closing the window into a cancellation. The worker reports through
 * the shared progress object, which timers read to move the bar. Afterwards run returns true,
 * returns false when cancelled, or throws the work's own exception again.
 */
#include "ui/common/LongOperation.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <exception>
#include <thread>

#include "platform/errors.h"
#include "ui/common/WaitCursor.h"

namespace {

/// Steps of the progress bar: tenths of a percent, so that it moves on a very large text too.
constexpr int kProgressSteps = 1000;
constexpr std::chrono::milliseconds kProgressUpdateInterval{100};

/// The user's keys, pointer, touch and drops: what would start another command.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

int ProgressSteps(const lexiquant::OperationProgress& progress) {
    // Rounds down: a fraction of 0.4567 becomes step 456, shown as 45%.
    return static_cast<int>(progress.fraction() * kProgressSteps);
}

} // namespace

LongOperation::LongOperation(QWidget* window, QProgressBar* progressBar)
    : QObject(window), window_(window), progressBar_(progressBar) {
    progressBar_->setRange(0, kProgressSteps);
    progressBar_->setTextVisible(true);
    progressBar_->setFormat(QStringLiteral("%p%"));
    progressBar_->hide();
}

LongOperation::~LongOperation() = default;

bool LongOperation::run(const Work& work) {
    if (isRunning())
        throw lexiquant::Error(tr("Another command is still at work").toStdString());

    WaitCursor hourglass;
    lexiquant::OperationProgress progress(stepHook_);
    // Neither this flag nor the exception needs a lock: the worker writes them and this thread
    // reads them only after the join.
    bool cancelled = false;
    std::exception_ptr failure;
    {
        QEventLoop loop;
        std::atomic<bool> ended = false;
        QTimer progressShows;
        progressShows.setSingleShot(true);
        QTimer progressMoves;
        progressMoves.setInterval(kProgressUpdateInterval);
        // Fires once after the delay, so work that ends sooner never shows the bar; it then starts
        // the repeating timer.
        connect(&progressShows, &QTimer::timeout, this, [&] {
            if (!progressBar_)
                return;
            progressBar_->setValue(ProgressSteps(progress));
            progressBar_->raise();
            progressBar_->show();
            progressMoves.start();
        });
        connect(&progressMoves, &QTimer::timeout, this, [&] {
            if (progressBar_)
                progressBar_->setValue(ProgressSteps(progress));
        });

        // Points at a local object, so the scope guard clears it before run returns.
        progress_ = &progress;
        closeWanted_ = false;
        qApp->installEventFilter(this);
        std::thread worker([&] {
            // An exception that left the thread's function would end the program, so each one is
            // caught here and carried over to the caller.
            try {
                if (prelude_)
                    prelude_(progress);
                work(progress);
            } catch (const lexiquant::OperationCancelled&) {
                cancelled = true;
            } catch (...) {
                failure = std::current_exception();
            }
            // Set before the loop is told to quit, so a loop that ends with this still false was
            // ended by something else.
            ended = true;
            // Queued to the loop's own thread, so work that finishes before the loop starts still
            // ends it.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        // Declared after the thread, the loop and the timers, so it runs before they are
        // destroyed, also when an exception passes through: the worker is joined while what it
        // refers to still exists.
        const auto endOfWork = qScopeGuard([&] {
            // The loop also ends when the program quits: the work is then stopped, not waited
            // out.
            if (!ended)
                progress.cancel();
            worker.join();
            qApp->removeEventFilter(this);
            progress_ = nullptr;
            if (progressBar_)
                progressBar_->hide();
        });
        progressShows.start(progressDelay_);
        loop.exec();
    }
    // Closed only now that the work has stopped, and from the message loop, so that the command
    // that ran the work finishes with its window still there.
    if (closeWanted_ && window_)
        QTimer::singleShot(0, window_, [window = window_] {
            if (window)
                window->close();
        });
    // Thrown on the caller's thread, with the filter removed and the bar hidden.
    if (failure)
        std::rethrow_exception(failure);
    return !cancelled;
}

// Sees the events of every window in the application. Close is intercepted for the operation's
// window alone, Escape cancels wherever it is pressed, and other user input is dropped; painting,
// timers and the rest pass through.
bool LongOperation::eventFilter(QObject* watched, QEvent* event) {
    if (!progress_)
        return false;
    if (event->type() == QEvent::Close && watched == window_) {
        progress_->cancel();
        closeWanted_ = true;
        event->ignore(); // the window stays until the work has stopped
        return true;
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        progress_->cancel();
        return true;
    }
    return IsUserInput(event->type());
}
