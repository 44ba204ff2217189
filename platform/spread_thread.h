// A thread for work beside the calling one, started on another processor than the caller's. A
// plain new thread is queued on its creator's processor, and on this kind of machine the
// scheduler moves one of the two only after a few milliseconds: until then the two share one
// processor, which on a count of 40 ms is a tenth of the run.
#pragma once

#include <cstddef>
#include <functional>

#include <pthread.h>

namespace lexiquant {

class SpreadThread {
public:
    /// Runs `work` on a new thread that starts on the `nth` processor (from 1) after the caller's
    /// among those this process may run on, then may run on any of them. Where there is only one,
    /// it starts as a plain thread would. Throws std::system_error when no thread can be made, as
    /// std::thread does. `work` must not throw.
    SpreadThread(std::size_t nth, std::function<void()> work);
    SpreadThread(SpreadThread&& other) noexcept;
    SpreadThread& operator=(SpreadThread&&) = delete;
    SpreadThread(const SpreadThread&) = delete;
    /// Waits for the thread, if it was not joined yet.
    ~SpreadThread();

    /// Waits for the thread to end.
    void join() noexcept;

private:
    pthread_t thread_{};
    bool joinable_ = false;
};

} // namespace lexiquant
