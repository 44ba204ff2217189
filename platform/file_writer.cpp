/*
 * Collects output in a 64 KiB buffer and hands it to a descriptor, throwing a FileError when a
 * system call fails. write() flushes when new bytes do not fit, and close() sends out the
 * remainder, so a writer destroyed without it drops what is still buffered. An fd_ of -1 marks a
 * writer that is closed, failed or moved from; write() and close() then throw code 5. Standard
 * streams take the same path, but their descriptors are left open.
 */
#include "platform/file_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/file_errors.h"

namespace lexiquant {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

FileWriter::FileWriter(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0)
        throw FileError(WindowsErrorCode(errno, path));
    buffer_.reserve(kBufferSize);
}

FileWriter FileWriter::OfDescriptor(int fd, const char* path) {
    FileWriter writer;
    writer.path_ = path;
    writer.fd_ = fd;
    writer.ownsFd_ = false;
    writer.buffer_.reserve(kBufferSize);
    return writer;
}

FileWriter FileWriter::StandardOutput() {
    return OfDescriptor(STDOUT_FILENO, "/dev/stdout");
}

FileWriter FileWriter::StandardError() {
    return OfDescriptor(STDERR_FILENO, "/dev/stderr");
}

FileWriter::FileWriter(FileWriter&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_), ownsFd_(other.ownsFd_),
      buffer_(std::move(other.buffer_)) {
    other.fd_ = -1;
}

FileWriter::~FileWriter() {
    if (fd_ >= 0 && ownsFd_)
        ::close(fd_);
}

void FileWriter::fail(int errnum) {
    int code = WindowsErrorCode(errnum, path_);
    if (ownsFd_ && fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    throw FileError(code);
}

void FileWriter::flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
        ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        // A write of nothing would repeat forever, so it is treated as a full disk (code 112).
        if (written == 0)
            fail(ENOSPC);
        done += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void FileWriter::write(std::string_view bytes) {
    if (fd_ < 0)
        throw FileError(5);
    // With 65,000 bytes held, 1,000 more would exceed 65,536: the old ones go out first and the
    // 1,000 are kept. A piece that alone fills the buffer is then written at once.
    if (buffer_.size() + bytes.size() > kBufferSize) {
        flush();
        if (bytes.size() >= kBufferSize) {
            buffer_.assign(bytes);
            flush();
            return;
        }
    }
    buffer_.append(bytes);
}

void FileWriter::close() {
    if (fd_ < 0)
        throw FileError(5);
    flush();
    int fd = fd_;
    // Given up before the close, so that the destructor does not close the same number again when
    // this close fails.
    fd_ = -1;
    if (ownsFd_ && ::close(fd) != 0)
        throw FileError(WindowsErrorCode(errno, path_));
}

} // namespace lexiquant
