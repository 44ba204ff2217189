/*
 * Maps file error numbers to translated sentences; a FileError builds its sentence once, when
 * constructed, so a translator installed later does not change it.
 */
#include "platform/errors.h"

#include "platform/messages.h"

namespace lexiquant {

std::string InOutErrorMessage(int code) {
    switch (code) {
    case 2:
        return Translate("FileErrors", "File not found");
    case 3:
        return Translate("FileErrors", "Invalid filename");
    case 4:
        return Translate("FileErrors", "Too many open files");
    case 5:
        return Translate("FileErrors", "File access denied");
    case 100:
        return Translate("FileErrors", "Read beyond end of file");
    case 101:
        return Translate("FileErrors", "Disk full");
    case 106:
        return Translate("FileErrors", "Invalid numeric input");
    // Codes such as 32 and 112 arrive here: 112 reads "I/O error 112".
    default:
        return FormatMessage(Translate("FileErrors", "I/O error %1"), {std::to_string(code)});
    }
}

FileError::FileError(int code) : Error(InOutErrorMessage(code)), code_(code) {}

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // The cast makes bytes from 0x80 up count as large where char is signed: a final "é" gains a
    // stop, "Done!" (0x21) does not.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > 0x2E)
        text += '.';
    return text;
}

} // namespace lexiquant
