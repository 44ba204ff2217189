#include "platform/file_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_errors.h"
#include "platform/text_decoding.h"

namespace lexiquant {

InputFile::InputFile(const std::string& path) : path_(path) {
    if (path == "-") {
        fd_ = STDIN_FILENO;
    } else {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0)
            fail(errno);
        ownsFd_ = true;
    }
    struct stat info {};
    if (::fstat(fd_, &info) == 0) {
        if (S_ISDIR(info.st_mode))
            fail(EISDIR);
        rewindable_ = S_ISREG(info.st_mode);
    }
    if (rewindable_)
        ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

InputFile::~InputFile() {
    if (ownsFd_)
        ::close(fd_);
}

void InputFile::fail(int errnum) const {
    if (ownsFd_ && fd_ >= 0)
        ::close(fd_);
    throw CannotOpenFileError(path_ == "-" ? "/dev/stdin" : path_, errnum);
}

std::size_t InputFile::read(char* buffer, std::size_t capacity) {
    for (;;) {
        ssize_t got = ::read(fd_, buffer, capacity);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw CannotOpenFileError(path_ == "-" ? "/dev/stdin" : path_, errno);
    }
}

void InputFile::rewind() {
    if (::lseek(fd_, 0, SEEK_SET) < 0)
        throw CannotOpenFileError(path_, errno);
}

std::string ReadFileBytes(const std::string& path) {
    InputFile file(path);
    std::string bytes;
    std::size_t used = 0;
    bytes.resize(1 << 16);
    for (;;) {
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

std::string ReadTextFile(const std::string& path) {
    return DecodeText(ReadFileBytes(path));
}

} // namespace lexiquant
