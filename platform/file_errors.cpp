/*
 * Turns errno values into the errors the program reports. WindowsErrorCode gives the number for a
 * FileError and looks at the disk only to tell a missing file from a missing folder. The other
 * route puts the absolute path and the system's own reason into a translated sentence and returns
 * the Error, leaving the throw to the caller.
 */
#include "platform/file_errors.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

#include "platform/messages.h"

namespace lexiquant {

namespace {

bool FolderOfPathExists(std::string_view path) {
    // Made absolute first, so that a bare "out.txt" is checked against the working folder; its own
    // parent path is empty and stat would fail on it.
    std::filesystem::path folder = std::filesystem::path(AbsolutePath(path)).parent_path();
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

int WindowsErrorCode(int errnum, std::string_view path) {
    switch (errnum) {
    case ENOENT:
        return FolderOfPathExists(path) ? 2 : 3;
    case ENOTDIR:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return 5;
    case EBUSY:
    case ETXTBSY:
        return 32;
    case ENOSPC:
    case EDQUOT:
        return 112;
    case ENAMETOOLONG:
        return 206;
    default:
        return errnum;
    }
}

std::string SystemReason(int errnum) {
    char buffer[256];
    // This variant of strerror_r returns the text, which may lie outside buffer, so the returned
    // pointer is the one to read.
    const char* text = ::strerror_r(errnum, buffer, sizeof buffer);
    std::string reason = text ? text : "";
    while (!reason.empty() &&
           (reason.back() == ' ' || reason.back() == '\r' || reason.back() == '\n' ||
            reason.back() == '\t' || reason.back() == '.'))
        reason.pop_back();
    return reason;
}

std::string AbsolutePath(std::string_view path) {
    std::filesystem::path p{std::string(path)};
    if (p.is_absolute())
        return p.string();
    // With an error code passed in, an unreadable working folder leaves base empty instead of
    // throwing, and the path then stays relative.
    std::error_code ignored;
    std::filesystem::path base = std::filesystem::current_path(ignored);
    return (base / p).lexically_normal().string();
}

Error CannotOpenFileError(std::string_view path, int errnum) {
    return Error(FormatMessage(Translate("FileErrors", "Cannot open file \"%1\". %2"),
                               {AbsolutePath(path), SystemReason(errnum)}));
}

Error CannotCreateFileError(std::string_view path, int errnum) {
    return Error(FormatMessage(Translate("FileErrors", "Cannot create file \"%1\". %2"),
                               {AbsolutePath(path), SystemReason(errnum)}));
}

} // namespace lexiquant
