// Bringing the system's errno values onto the program's file errors and their messages.
#pragma once

#include <string>
#include <string_view>

#include "platform/errors.h"

namespace lexiquant {

/// The Windows-numbered code for an errno met on `path`: ENOENT is 2 when the file's folder
/// exists and 3 when it does not; ENOTDIR 3; EMFILE/ENFILE 4; EACCES/EPERM/EROFS/EISDIR 5;
/// EBUSY/ETXTBSY 32; ENOSPC/EDQUOT 112; ENAMETOOLONG 206; any other errno keeps its number.
int WindowsErrorCode(int errnum, std::string_view path);

/// strerror's text for errnum with trailing blanks, line breaks and full stops removed.
std::string SystemReason(int errnum);

/// The absolute form of a path (relative paths are taken from the working folder); the path is
/// not resolved through links and need not exist.
std::string AbsolutePath(std::string_view path);

/// Error "Cannot open file "<absolute path>". <reason>".
Error CannotOpenFileError(std::string_view path, int errnum);

/// Error "Cannot create file "<absolute path>". <reason>".
Error CannotCreateFileError(std::string_view path, int errnum);

} // namespace lexiquant
