// Runs a piece of a test in a child process with the address space and the time that reading a
// bad document may take at most, so that a runaway allocation or a hang fails the test instead
// of taking the machine. Under the sanitizers, which reserve far more address space than they
// use, only the time is bounded.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <string>

namespace lexiquant::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceBounded = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSpaceBounded = false;
#else
inline constexpr bool kAddressSpaceBounded = true;
#endif
#else
inline constexpr bool kAddressSpaceBounded = true;
#endif

struct ChildEnd {
    bool exited = false; ///< false: killed by a signal (the alarm, a crash)
    int status = -1;     ///< the exit status, or the signal
    double seconds = 0;
};

/// Runs `work` in a child with at most `addressSpace` bytes of address space and `seconds` of
/// time (SIGALRM ends it then); the child exits with what `work` returns. `standardError`, when
/// given, takes the child's standard error.
inline ChildEnd RunBounded(const std::function<int()>& work, rlim_t addressSpace = rlim_t{2} << 30,
                           unsigned seconds = 20, const std::string& standardError = {}) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (!standardError.empty()) {
            const int fd = open(standardError.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0)
                _exit(120);
        }
        if (kAddressSpaceBounded) {
            const rlimit limit{addressSpace, addressSpace};
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(121);
        }
        alarm(seconds);
        int status = 122;
        try {
            status = work();
        } catch (...) {
            status = 123;
        }
        _exit(status);
    }
    ChildEnd end;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return end;
    end.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    end.exited = WIFEXITED(status);
    end.status = end.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return end;
}

} // namespace lexiquant::test
