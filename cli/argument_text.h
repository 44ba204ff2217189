// Text typed on the command line, such as --context's word: bytes in the character set of the
// environment's LC_CTYPE, made UTF-8 for the engine.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lexiquant {

/// The character set of the environment's LC_CTYPE (LC_ALL, then LC_CTYPE, then LANG) as iconv
/// names it: the installed locale's own, else the one its name gives ("de_DE.ISO-8859-1");
/// "UTF-8" when neither is one that iconv knows. C and POSIX give "UTF-8" too: their ASCII
/// would refuse every letter beyond it, and a terminal in them is most often UTF-8.
std::string EnvironmentCharacterSet();

/// True when `characterSet` names UTF-8 ("UTF-8", "utf8", ...).
bool IsUtf8CharacterSet(std::string_view characterSet) noexcept;

/// `bytes` in `characterSet` made UTF-8; none when they are not text in it (a byte sequence
/// invalid there), or when iconv does not know the character set.
std::optional<std::string> ArgumentToUtf8(std::string_view bytes, const std::string& characterSet);

/// `bytes` made safe to show in a message: control bytes, and bytes that are not part of valid
/// UTF-8, as \xNN.
std::string ShownBytes(std::string_view bytes);

} // namespace lexiquant
