// A thread started on another processor: it runs its work, join waits for it, and once started it
// may run on every processor the process may, not only the one it started on, also when there is
// only one.
#include <sched.h>

#include <QTest>

#include <atomic>
#include <vector>

#include "platform/spread_thread.h"

using namespace lexiquant;

namespace {

bool SameSet(const cpu_set_t& a, const cpu_set_t& b) {
    return CPU_EQUAL(&a, &b);
}

/// Restricts the calling thread to `set` until the end of the scope.
class AffinityScope {
public:
    explicit AffinityScope(const cpu_set_t& set) {
        sched_getaffinity(0, sizeof saved_, &saved_);
        ok_ = sched_setaffinity(0, sizeof set, &set) == 0;
    }
    ~AffinityScope() { sched_setaffinity(0, sizeof saved_, &saved_); }
    bool ok() const { return ok_; }

private:
    cpu_set_t saved_;
    bool ok_ = false;
};

} // namespace

class TestSpreadThread : public QObject {
    Q_OBJECT

private slots:
    void runsOnTheProcessorsOfTheProcess_data() {
        QTest::addColumn<int>("processors"); // 0: all the process may run on
        QTest::addColumn<int>("nth");
        QTest::newRow("all, next") << 0 << 1;
        QTest::newRow("all, beyond the count") << 0 << 1000;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("two") << 2 << 3;
    }
    void runsOnTheProcessorsOfTheProcess() {
        QFETCH(int, processors);
        QFETCH(int, nth);
        cpu_set_t allowed;
        QCOMPARE(sched_getaffinity(0, sizeof allowed, &allowed), 0);
        if (processors > 0) {
            if (CPU_COUNT(&allowed) < processors)
                QSKIP("fewer processors than the row needs");
            cpu_set_t fewer;
            CPU_ZERO(&fewer);
            for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < processors; ++cpu)
                if (CPU_ISSET(cpu, &allowed)) {
                    CPU_SET(cpu, &fewer);
                    ++taken;
                }
            allowed = fewer;
        }
        const AffinityScope scope(allowed);
        QVERIFY(scope.ok());

        std::atomic<bool> ran{false};
        cpu_set_t seen;
        CPU_ZERO(&seen);
        int startedOn = -1;
        {
            SpreadThread thread(static_cast<std::size_t>(nth), [&] {
                startedOn = sched_getcpu();
                sched_getaffinity(0, sizeof seen, &seen);
                ran = true;
            });
            thread.join();
        }
        QVERIFY(ran);
        QVERIFY(CPU_ISSET(startedOn, &allowed));
        QVERIFY(SameSet(seen, allowed)); // not held to the processor it started on
    }

    void threadsRunSideBySide() {
        // Each waits for all the others to have started: none may wait for another to end first.
        constexpr int kThreads = 4;
        std::atomic<int> started{0};
        std::vector<SpreadThread> threads;
        threads.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back(static_cast<std::size_t>(t + 1), [&started] {
                ++started;
                while (started.load() < kThreads)
                    sched_yield();
            });
        for (SpreadThread& thread : threads)
            thread.join();
        QCOMPARE(started.load(), kThreads);
    }

    void destructionWaitsForTheThread() {
        std::atomic<bool> done{false};
        {
            SpreadThread thread(1, [&done] {
                for (int i = 0; i < 1000; ++i)
                    sched_yield();
                done = true;
            });
        }
        QVERIFY(done);
    }
};

QTEST_GUILESS_MAIN(TestSpreadThread)
#include "test_spread_thread.moc"
