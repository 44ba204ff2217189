/*
 * Reads files and standard input, in blocks or whole. Opening settles whether the descriptor is
 * owned, whether the input can be read again, and the offset that counts as its start; rewinding,
 * positioned reads and the size all work from that start. The whole-file functions read through
 * the same object into a growing buffer, and the text form stops as soon as a scanner reports that
 * the text is complete.
 */
#include "platform/file_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_errors.h"
#include "platform/text_decoding.h"

namespace lexiquant {

InputFile::InputFile(const std::string& path, FifoOpen fifo) : path_(path) {
    if (path == "-") {
        fd_ = STDIN_FILENO;
    } else if (fifo == FifoOpen::WaitForWriter) {
        // Opening a FIFO can block until a writer comes, and a signal may interrupt that wait, so
        // the open is repeated.
        do
            fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0)
            fail(errno);
        ownsFd_ = true;
    } else {
        // Not blocking in open: a FIFO without a writer would hang here for good. Reads block
        // again below, and such a FIFO then reads as empty.
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0)
            fail(errno);
        // Set before the flags are changed: a constructor that throws runs no destructor, and fail
        // closes only a descriptor marked as owned.
        ownsFd_ = true;
        int flags = ::fcntl(fd_, F_GETFL);
        if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0)
            fail(errno);
    }
    struct stat info {};
    if (::fstat(fd_, &info) == 0) {
        if (S_ISDIR(info.st_mode))
            fail(EISDIR);
        // Pipes and terminals are not regular files, so they stay non-rewindable and keep a start
        // of 0.
        rewindable_ = S_ISREG(info.st_mode);
    }
    if (rewindable_) {
        // Standard input may have been read in part before it came here, as in
        // "(head -n 1 >/dev/null; lexiquant-count) < file": the text starts where it stands.
        start_ = ::lseek(fd_, 0, SEEK_CUR);
        if (start_ < 0)
            fail(errno);
        ::posix_fadvise(fd_, start_, 0, POSIX_FADV_SEQUENTIAL);
    }
}

InputFile::~InputFile() {
    if (ownsFd_)
        ::close(fd_);
}

std::uint64_t InputFile::size() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        fail(errno);
    // With a start of 100, a file of 150 bytes gives 50. One that has shrunk to 80 gives 0, where
    // an unsigned subtraction would wrap to a huge number.
    return info.st_size > start_ ? static_cast<std::uint64_t>(info.st_size - start_) : 0;
}

void InputFile::fail(int errnum) const {
    if (ownsFd_ && fd_ >= 0)
        ::close(fd_);
    throw CannotOpenFileError(path_ == "-" ? "/dev/stdin" : path_, errnum);
}

std::size_t InputFile::read(char* buffer, std::size_t capacity) {
    // Only an interrupted call is repeated. A short read is returned as it is, so callers must go
    // on until they get 0.
    for (;;) {
        ssize_t got = ::read(fd_, buffer, capacity);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw CannotOpenFileError(path_ == "-" ? "/dev/stdin" : path_, errno);
    }
}

std::size_t InputFile::readAt(std::uint64_t position, char* buffer, std::size_t capacity) const {
    for (;;) {
        // Position 10 with a start of 100 reads from file offset 110.
        ssize_t got = ::pread(fd_, buffer, capacity, start_ + static_cast<off_t>(position));
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw CannotOpenFileError(path_ == "-" ? "/dev/stdin" : path_, errno);
    }
}

void InputFile::rewind() {
    if (::lseek(fd_, start_, SEEK_SET) < 0)
        throw CannotOpenFileError(path_ == "-" ? "/dev/stdin" : path_, errno);
}

std::string ReadFileBytes(const std::string& path) {
    InputFile file(path);
    std::string bytes;
    std::size_t used = 0;
    bytes.resize(1 << 16);
    for (;;) {
        // The buffer must have free room before each read: a read with capacity 0 would return 0
        // and be taken for the end of the file.
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        std::size_t got = file.read(bytes.data() + used, bytes.size() - used);
        if (got == 0)
            break;
        used += got;
    }
    bytes.resize(used);
    return bytes;
}

std::string ReadTextFile(const std::string& path, FifoOpen fifo) {
    InputFile file(path, fifo);
    return ReadText(file);
}

std::string ReadText(InputFile& file) {
    // Reading stops where the text ends, so an endless device (/dev/zero) does not fill memory.
    TextLayoutScanner scanner;
    std::string bytes;
    std::size_t used = 0;
    bytes.resize(1 << 16);
    while (!scanner.complete()) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        std::size_t got = file.read(bytes.data() + used, bytes.size() - used);
        if (got == 0)
            break;
        // Each block is fed once, in file order, and without the unused rest of the buffer.
        scanner.feed(std::string_view(bytes.data() + used, got));
        used += got;
    }
    // Drops only the unfilled room. Bytes that came in the same block after the end of the text
    // are still passed to DecodeText.
    bytes.resize(used);
    return DecodeText(bytes);
}

} // namespace lexiquant
