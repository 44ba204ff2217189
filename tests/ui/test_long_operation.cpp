// Long commands through LongOperation: the result or the work's error comes back, Escape and the
// close box cancel, the progress bar with its percentage shows after its delay only, and other
// input waits until the work has ended.
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <thread>

#include "platform/errors.h"
#include "platform/operation_progress.h"
#include "ui/common/LongOperation.h"

using namespace std::chrono_literals;

namespace {

/// Work that has reported `done` of `total` and then waits to be cancelled.
LongOperation::Work WaitForCancel(std::uint64_t done = 0, std::uint64_t total = 1) {
    // The values are captured by copy because the returned work runs after this function has
    // ended.
    return [done, total](lexiquant::OperationProgress& progress) {
        progress.report(done, total);
        // The loop ends only on a cancel request, so a test that uses this work has to press
        // Escape or close the window, or its run would not come back.
        while (!progress.cancelRequested())
            std::this_thread::sleep_for(1ms);
        progress.stopIfCancelled();
    };
}

} // namespace

// Each test gets a fresh window from init. A run keeps the test function waiting while a message
// loop goes round, so whatever has to happen during the work is set up beforehand with
// onceTheBarShows. Values that cross between the work and the message loop are atomics.
class TestLongOperation : public QObject {
    Q_OBJECT
    std::unique_ptr<QWidget> window;
    // The edit, the button and the bar become children of the window when its layout takes them,
    // so these pointers are valid from init until cleanup.
    QLineEdit* edit = nullptr;
    QPushButton* button = nullptr;
    QProgressBar* bar = nullptr;
    LongOperation* operation = nullptr;

    /// Calls `step` from the message loop that the work runs in, once the progress bar shows.
    void onceTheBarShows(std::function<void()> step) {
        // As a child of the window, the timer goes away with it even if the bar is not shown
        // during the test.
        auto* poll = new QTimer(window.get());
        connect(poll, &QTimer::timeout, poll, [this, poll, step] {
            if (!bar->isVisible())
                return;
            poll->deleteLater();
            // The timer is stopped before the step, because a step may spin the message loop
            // itself and would otherwise be started again by the next timeout. The deletion asked
            // for above waits until control is back in the loop, so the lambda that holds the step
            // outlives the call.
            poll->stop();
            step();
        });
        poll->start(1);
    }

private slots:
    void init() {
        window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        edit = new QLineEdit;
        button = new QPushButton(QStringLiteral("Go"));
        bar = new QProgressBar;
        for (QWidget* widget : std::initializer_list<QWidget*>{edit, button, bar})
            column->addWidget(widget);
        operation = new LongOperation(window.get(), bar);
        // With no delay the bar shows even for short work, which onceTheBarShows relies on;
        // barWaitsForItsDelay sets a long delay instead.
        operation->setProgressDelay(0ms);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
    }
    void cleanup() { window.reset(); }

    void resultComesBack() {
        const std::optional<int> result =
            operation->compute([](lexiquant::OperationProgress&) { return 42; });
        QCOMPARE(result, std::optional<int>(42));
        QVERIFY(!operation->isRunning());
        QVERIFY(!bar->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void errorOfTheWorkIsThrownHere_data() {
        QTest::addColumn<bool>("barShown");
        QTest::newRow("at once") << false;
        QTest::newRow("after the bar showed") << true;
    }
    void errorOfTheWorkIsThrownHere() {
        QFETCH(bool, barShown);
        // "At once" starts with true, so the work throws on its first check. In the other case the
        // work spins until the step sets the flag from the message loop.
        std::atomic<bool> fail = !barShown;
        if (barShown)
            onceTheBarShows([&] { fail = true; });
        try {
            operation->run([&](lexiquant::OperationProgress&) {
                while (!fail)
                    std::this_thread::sleep_for(1ms);
                throw lexiquant::FileError(112);
            });
            // Reached only if run returns normally and the error is lost.
            QFAIL("no error");
        } catch (const lexiquant::FileError& error) {
            QCOMPARE(QString(error.what()), QString("I/O error 112"));
        }
        QVERIFY(!bar->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void escapeCancelsUnderTheWaitCursor() {
        // Starts as the arrow, so the comparison below fails if no override cursor was set during
        // the work.
        Qt::CursorShape cursor = Qt::ArrowCursor;
        onceTheBarShows([&] {
            if (QGuiApplication::overrideCursor())
                cursor = QGuiApplication::overrideCursor()->shape();
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        // The work would give 1 if it went on after the cancel; the empty result shows that a
        // cancelled computation hands over no value.
        const std::optional<int> result = operation->compute([](lexiquant::OperationProgress& p) {
            WaitForCancel()(p);
            return 1;
        });
        QCOMPARE(result, std::nullopt);
        QCOMPARE(cursor, Qt::WaitCursor);
        QVERIFY(!bar->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void barShowsThePercentage() {
        QString shown;
        // The work reports 2 of 5, which is 40%. The text is kept in a local because it is
        // compared after the run, when the bar is hidden again.
        onceTheBarShows([&] {
            QTRY_COMPARE(bar->text(), QString("40%")); // the first value may be read before
            shown = bar->text();
            QTest::keyClick(window.get(), Qt::Key_Escape);
        });
        QVERIFY(!operation->run(WaitForCancel(2, 5)));
        QCOMPARE(shown, QString("40%"));
    }

    // A command that ends before the delay looks as it did before there was a progress bar.
    void barWaitsForItsDelay() {
        // A day is far longer than the work takes, so a bar seen here would have ignored the
        // delay.
        operation->setProgressDelay(24h);
        bool barSeen = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] { barSeen = barSeen || bar->isVisible(); });
        watch.start(0);
        // Counted by the message loop and read by the work. Reaching 20 proves that the loop ran
        // meanwhile, so the watch timer had its chances to see a bar.
        std::atomic<int> turns = 0;
        QTimer turn;
        connect(&turn, &QTimer::timeout, this, [&] { ++turns; });
        turn.start(0);
        QVERIFY(operation->run([&](lexiquant::OperationProgress&) {
            while (turns < 20) // the message loop has gone round while the work ran
                std::this_thread::sleep_for(1ms);
        }));
        QVERIFY(!barSeen);
    }

    void otherInputWaits() {
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&] { ++clicks; });
        // Escape comes last because it ends the work; the input before it arrives while the work
        // still runs.
        onceTheBarShows([&] {
            QTest::keyClicks(edit, "typed");
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::mouseClick(button, Qt::LeftButton);
            QTest::mouseDClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        QVERIFY(!operation->run(WaitForCancel()));
        // Checked right after the run. The later text is "typed" once and the clicks are 1, so the
        // input sent during the work was dropped and not delivered late.
        QCOMPARE(edit->text(), QString());
        QCOMPARE(clicks, 0);
        // Input works again once the work has ended.
        QTest::keyClicks(edit, "typed");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(edit->text(), QString("typed"));
        QCOMPARE(clicks, 1);
    }

    // The close box cancels; the window closes once the work has stopped.
    void closeBoxCancelsThenCloses() {
        // Starts as true, so the test also fails if the step did not run.
        bool closedAtOnce = true;
        onceTheBarShows([&] { closedAtOnce = window->close(); });
        QVERIFY(!operation->run(WaitForCancel()));
        QVERIFY(!closedAtOnce);
        QVERIFY(window->isVisible());
        // The window is still visible when run returns; the waiting check spins the message loop,
        // in which the close then happens.
        QTRY_VERIFY(!window->isVisible());
    }

    void secondCommandMeanwhileIsRefused() {
        bool refused = false;
        onceTheBarShows([&] {
            try {
                // This call is made from inside the message loop of the first run, so the first
                // work is still waiting. It must throw, and the first one must still react to the
                // Escape below.
                operation->run([](lexiquant::OperationProgress&) {});
            } catch (const lexiquant::Error&) {
                refused = true;
            }
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        QVERIFY(!operation->run(WaitForCancel()));
        QVERIFY(refused);
    }
};

QTEST_MAIN(TestLongOperation)
#include "test_long_operation.moc"
