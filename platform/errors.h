// Errors that stop a command and carry the message the user must see.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lexiquant {

/// A failure reported to the user by its message alone.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A failed create, write or close of a results file, with its Windows-numbered code
/// (2 file not found, 3 invalid filename, 5 access denied, 112 disk full, ...).
class FileError : public Error {
public:
    explicit FileError(int code);
    int code() const noexcept { return code_; }

private:
    int code_;
};

/// The message of a file error code: "File not found", ..., else "I/O error <code>".
std::string InOutErrorMessage(int code);

/// The text the error box shows for a message: a full stop is appended when the message is
/// not empty and its last byte sorts after "." (0x2E).
std::string ErrorBoxText(std::string_view message);

} // namespace lexiquant
