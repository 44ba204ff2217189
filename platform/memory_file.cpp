/*
 * Writes a text into an anonymous memory file and keeps its descriptor open, because the path it
 * offers leads through that descriptor.
 */
#include "platform/memory_file.h"

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

Error MemoryFileError(int errnum) {
    return Error(
        FormatMessage(Translate("FileErrors", "Cannot hold a document's text in memory. %1"),
                      {std::strerror(errnum)}));
}

} // namespace

MemoryFile::MemoryFile(std::string_view bytes) {
    fd_ = memfd_create("lexiquant-text", MFD_CLOEXEC);
    if (fd_ < 0)
        throw MemoryFileError(errno);
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t wrote = ::write(fd_, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // errno is saved because close may change it, and a write of 0 bytes sets none. The
            // close is needed here: no destructor runs for an object whose constructor throws.
            const int errnum = wrote < 0 ? errno : ENOSPC;
            ::close(fd_);
            throw MemoryFileError(errnum);
        }
        written += static_cast<std::size_t>(wrote);
    }
    // Opening this path gives a separate offset that starts at the first byte, although fd_ itself
    // now stands at the end.
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() {
    ::close(fd_);
}

} // namespace lexiquant
