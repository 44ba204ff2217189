// A helper program run as a child process, for work that this process cannot bound by itself (a
// library that cannot be stopped partway): started with posix_spawn, since this process may run
// other threads, its input a copy held in a file in memory, its output read through a pipe
// against a deadline, and killed and reaped on every path, so that no helper outlives its use,
// not even as a zombie.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexiquant {

/// How a helper ended.
struct HelperEnd {
    enum class How {
        Exited,
        Signalled,
        Unknown, ///< reaped by the system: this process ignores SIGCHLD
    };
    How how = How::Unknown;
    int code = 0; ///< the exit status, or the signal that ended it
};

class HelperProcess {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts `program` with `arguments` after its name and this process's environment: its
    /// standard input a file in memory that holds `input`, its standard output a pipe to this
    /// process, its standard error this process's, no other file open; every signal has its
    /// default action and none is blocked. Throws Error when it cannot be started.
    HelperProcess(const std::string& program, const std::vector<std::string>& arguments,
                  std::string_view input);
    /// Kills the helper unless it has been reaped already, and reaps it.
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    pid_t pid() const noexcept { return pid_; }

    /// Reads what the helper wrote next into `into`, waiting until `until` at most: the number of
    /// bytes read (at most `size`), 0 once the helper has closed its output, nothing when `until`
    /// came first. Throws Error when the pipe cannot be read.
    std::optional<std::size_t> read(char* into, std::size_t size, Clock::time_point until);
    /// Stops reading its output (a helper that writes on then gets SIGPIPE), waits for it to end
    /// until `until` at most, and reaps it: how it ended, or nothing when it had to be killed at
    /// `until`.
    std::optional<HelperEnd> wait(Clock::time_point until) noexcept;
    /// Ends the helper at once (SIGKILL) and reaps it.
    void kill() noexcept;

private:
    void closeOutput() noexcept;

    pid_t pid_ = -1;  ///< -1 once reaped
    int output_ = -1; ///< the pipe's end that reads what the helper writes
};

} // namespace lexiquant
