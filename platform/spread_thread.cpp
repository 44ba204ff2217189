#include "platform/spread_thread.h"

#include <sched.h>

#include <cerrno>
#include <memory>
#include <system_error>
#include <utility>

namespace lexiquant {

namespace {

struct ThreadStart {
    std::function<void()> work;
    cpu_set_t allowed;
    bool placed = false; ///< started on one processor: `allowed` is given back first
};

void* RunThread(void* argument) {
    const std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(argument));
    if (start->placed)
        sched_setaffinity(0, sizeof start->allowed, &start->allowed); // at worst it stays there
    start->work();
    return nullptr;
}

/// The `nth` processor (from 1) after `current` among `allowed`, round and round, `current`
/// left out; -1 when there is none but `current`.
int ProcessorAfter(const cpu_set_t& allowed, int current, std::size_t nth) {
    int others[CPU_SETSIZE];
    std::size_t count = 0;
    for (int step = 1; step <= CPU_SETSIZE; ++step) {
        const int processor = (current + step) % CPU_SETSIZE;
        if (processor != current && CPU_ISSET(processor, &allowed))
            others[count++] = processor;
    }
    if (count == 0)
        return -1;
    return others[(nth - 1) % count];
}

} // namespace

SpreadThread::SpreadThread(std::size_t nth, std::function<void()> work) {
    auto start = std::make_unique<ThreadStart>();
    start->work = std::move(work);
    const int current = sched_getcpu();
    pthread_attr_t attributes;
    if (int error = pthread_attr_init(&attributes))
        throw std::system_error(error, std::generic_category());
    if (current >= 0 && sched_getaffinity(0, sizeof start->allowed, &start->allowed) == 0) {
        const int processor = ProcessorAfter(start->allowed, current, nth < 1 ? 1 : nth);
        if (processor >= 0) {
            cpu_set_t first;
            CPU_ZERO(&first);
            CPU_SET(processor, &first);
            start->placed = pthread_attr_setaffinity_np(&attributes, sizeof first, &first) == 0;
        }
    }
    int error = pthread_create(&thread_, &attributes, RunThread, start.get());
    if (error == EINVAL && start->placed) {
        // The processor cannot be asked for (taken offline since): a plain start.
        start->placed = false;
        error = pthread_create(&thread_, nullptr, RunThread, start.get());
    }
    pthread_attr_destroy(&attributes);
    if (error)
        throw std::system_error(error, std::generic_category());
    start.release(); // the thread owns it now
    joinable_ = true;
}

SpreadThread::SpreadThread(SpreadThread&& other) noexcept
    : thread_(other.thread_), joinable_(std::exchange(other.joinable_, false)) {}

SpreadThread::~SpreadThread() {
    join();
}

void SpreadThread::join() noexcept {
    if (joinable_)
        pthread_join(thread_, nullptr);
    joinable_ = false;
}

} // namespace lexiquant
