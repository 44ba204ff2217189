#include "ui/filter/FilterFile.h"

#include <QCoreApplication>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "analysis/words/filter_list.h"
#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/file_reader.h"

std::string ReadFilterFile(const std::string& path) {
    return lexiquant::ToCrLfLineBreaks(lexiquant::ReadTextFile(path));
}

void WriteFilterFile(const std::string& path, std::string_view bytes) {
    // Not blocking in open: a FIFO without a reader would hang here for good; it fails instead.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        throw lexiquant::CannotCreateFileError(path, errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        const int error = errno;
        ::close(fd);
        throw lexiquant::CannotCreateFileError(path, error);
    }
    bool complete = true;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            complete = false;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // A failed close can mean that written data never reached the disk.
    if (::close(fd) != 0 && errno != EINTR)
        complete = false;
    if (!complete)
        throw lexiquant::Error(
            QCoreApplication::translate("TfrmFilter", "Stream write error").toStdString());
}
