/*
 * Starts a child program, feeds it input from a memory file, reads its output through a pipe and
 * reaps it. The constructor prepares the descriptors, spawns the child and keeps only the pid and
 * the pipe's reading end. A caller then uses read() until it returns 0 or the deadline passes, and
 * wait() to learn how the child ended. pid_ and output_ are the shared state: each becomes -1 once
 * its process is reaped or its descriptor closed, which lets wait(), kill() and the destructor
 * follow one another in any order.
 */
#include "analysis/documents/helper_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/messages.h"

extern char** environ;

namespace lexiquant {

namespace {

/// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) noexcept : fd_(fd) {}
    ~Descriptor() { reset(); }
    // The source is left with -1, so only one of the two closes the descriptor.
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&&) = delete;
    int get() const noexcept { return fd_; }
    int release() noexcept { return std::exchange(fd_, -1); }
    void reset(int fd = -1) noexcept {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

/// Error "The helper program PROGRAM cannot be started (WHAT: REASON)".
Error CannotStart(const std::string& program, int errnum, std::string_view what = {}) {
    if (what.empty())
        return Error(FormatMessage(
            Translate("DocumentErrors", "The helper program %1 cannot be started (%2)"),
            {program, SystemReason(errnum)}));
    return Error(FormatMessage(
        Translate("DocumentErrors", "The helper program %1 cannot be started (%2: %3)"),
        {program, what, SystemReason(errnum)}));
}

/// `fd` moved above the standard streams (a program that closed its standard input gets 0 for
/// its next file), so that placing the helper's streams cannot overwrite one of them.
int AboveStandardStreams(int fd) {
    // A failed call's -1 passes through with errno untouched, so callers can wrap the creating
    // call directly and check once.
    if (fd < 0 || fd > STDERR_FILENO)
        return fd;
    // Takes the lowest free number from 3 up and sets close-on-exec on the copy, which would not
    // inherit it.
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    // close() may change errno, which the caller reports if the duplication failed.
    const int error = errno;
    ::close(fd);
    errno = error;
    return moved;
}

/// A file in memory that holds `input`, read from its start.
Descriptor InputFile(const std::string& program, std::string_view input) {
    Descriptor file(AboveStandardStreams(memfd_create("lexiquant-helper-input", MFD_CLOEXEC)));
    if (file.get() < 0)
        throw CannotStart(program, errno,
                          Translate("DocumentErrors", "a file in memory for its input"));
    // write() may take only part of the input, so the loop goes on with the rest.
    while (!input.empty()) {
        const ssize_t written = ::write(file.get(), input.data(), input.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so ENOSPC is reported in its place.
        if (written <= 0)
            throw CannotStart(program, written < 0 ? errno : ENOSPC,
                              Translate("DocumentErrors", "its input"));
        input.remove_prefix(static_cast<std::size_t>(written));
    }
    // The child's copy of the descriptor shares this file offset; without the rewind it would
    // start reading at the end.
    if (lseek(file.get(), 0, SEEK_SET) != 0)
        throw CannotStart(program, errno, Translate("DocumentErrors", "its input"));
    return file;
}

// Owns the spawn actions and attributes, which must stay alive until posix_spawn() has returned.
struct SpawnSettings {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    SpawnSettings(int input, int output) {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        // The actions run in the child in the order added. Both sources lie above 2, so the first
        // dup2 cannot overwrite the second's source, and the closing of everything from 3 up must
        // come after both.
        posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        // Files the program opened without close-on-exec stay out of the helper, and so do the
        // pipes of helpers that other threads start at the same time.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        // A thread of a program may block signals or ignore SIGPIPE; the helper must die of them.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        // The system does not let the action of SIGKILL or SIGSTOP be changed.
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        // Without these flags the mask and the default set above would be ignored.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSettings() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
};

} // namespace

HelperProcess::HelperProcess(const std::string& program, const std::vector<std::string>& arguments,
                             std::string_view input) {
    const Descriptor inputFile = InputFile(program, input);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw CannotStart(program, errno, Translate("DocumentErrors", "a pipe for its output"));
    // Both ends get an owner before anything else can fail, so a throw closes them.
    Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    // release() comes first because AboveStandardStreams() closes the old number itself; reset()
    // then finds -1 and does not close it again.
    reading.reset(AboveStandardStreams(reading.release()));
    writing.reset(AboveStandardStreams(writing.release()));
    if (reading.get() < 0 || writing.get() < 0)
        throw CannotStart(program, errno, Translate("DocumentErrors", "a pipe for its output"));

    // The pointers refer to the caller's strings, which outlive the call; the null pointer marks
    // the end of the list.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const SpawnSettings settings(inputFile.get(), writing.get());
    pid_t child = -1;
    // Returns the error number itself instead of setting errno, and takes the program as a path,
    // with no search through PATH.
    const int failed = posix_spawn(&child, program.c_str(), &settings.actions, &settings.attributes,
                                   argv.data(), environ);
    if (failed != 0)
        throw CannotStart(program, failed);
    pid_ = child;
    // The writing end closes when the constructor returns. If this process kept it open, read()
    // would not see the end of the output.
    output_ = reading.release();
}

HelperProcess::~HelperProcess() {
    kill();
}

std::optional<std::size_t> HelperProcess::read(char* into, std::size_t size,
                                               Clock::time_point until) {
    for (;;) {
        // Rounding up makes 0.4 ms left a wait of 1 ms; rounding down would give 0 and spin until
        // the deadline.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        pollfd ready{output_, POLLIN, 0};
        // One wait lasts 60 s at most, which keeps the value within int: 150 s left are waited as
        // 60, 60 and 30. Past the deadline the timeout is 0, so output that is already there is
        // still read.
        const int polled =
            ::poll(&ready, 1, left > 0 ? static_cast<int>(std::min<long long>(left, 60'000)) : 0);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled < 0)
            throw Error(FormatMessage(
                Translate("DocumentErrors", "The output of a helper program cannot be read (%1)"),
                {SystemReason(errno)}));
        if (polled == 0) {
            // A timeout may only be the end of a 60 s slice, so the clock decides.
            if (Clock::now() >= until)
                return std::nullopt;
            continue;
        }
        const ssize_t got = ::read(output_, into, size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Error(FormatMessage(
                Translate("DocumentErrors", "The output of a helper program cannot be read (%1)"),
                {SystemReason(errno)}));
        return static_cast<std::size_t>(got);
    }
}

std::optional<HelperEnd> HelperProcess::wait(Clock::time_point until) noexcept {
    closeOutput();
    if (pid_ < 0)
        return HelperEnd{};
    // A helper that has closed its output ends a moment later: it is looked at again and again,
    // less often the longer it takes.
    auto pause = std::chrono::microseconds(50);
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the helper still runs. Asking before looking at the clock means
        // a helper that has already ended is reported as such even after the deadline.
        const pid_t reaped = waitpid(pid_, &status, WNOHANG);
        if (reaped < 0 && errno == EINTR)
            continue;
        if (reaped != 0) {
            // Once reaped, the number may be given to another process, so it must be forgotten
            // before a later kill() could signal it.
            pid_ = -1;
            if (reaped < 0) // ECHILD: SIGCHLD is ignored, and the system has reaped it
                return HelperEnd{};
            if (WIFEXITED(status))
                return HelperEnd{HelperEnd::How::Exited, WEXITSTATUS(status)};
            return HelperEnd{HelperEnd::How::Signalled, WTERMSIG(status)};
        }
        if (Clock::now() >= until) {
            kill();
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(pause, until - Clock::now()));
        // The pauses run 50, 100, 200 µs and so on up to 10 ms, and the sleep above is cut to the
        // time left.
        pause = std::min<std::chrono::microseconds>(pause * 2, std::chrono::milliseconds(10));
    }
}

void HelperProcess::kill() noexcept {
    closeOutput();
    if (pid_ < 0)
        return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    // SIGKILL cannot be caught or ignored, so this wait has no deadline; an interrupted call is
    // repeated, and another error ends the loop.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

// May be called repeatedly: the -1 keeps a number that has since been reused from being closed.
void HelperProcess::closeOutput() noexcept {
    if (output_ >= 0)
        ::close(output_);
    output_ = -1;
}

} // namespace lexiquant
