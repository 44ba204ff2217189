/*
 * Settles which character set command-line bytes are in, converts them to UTF-8 and makes doubtful
 * bytes printable. EnvironmentCharacterSet derives a name from the locale, and ArgumentToUtf8
 * takes such a name and either checks the bytes or runs them through iconv. One UTF-8 decoder
 * serves both the validity check and ShownBytes, so the two agree on what a valid character is.
 */
#include "cli/argument_text.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include "platform/char_class.h"
#include "platform/locale_env.h"

namespace lexiquant {

namespace {

/// The length of the valid UTF-8 character at the start of `bytes`; 0 when there is none.
std::size_t Utf8CharacterLength(std::string_view bytes) noexcept {
    const detail::Utf8Char c =
        detail::DecodeUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return c.codePoint == 0xFFFFFFFF ? 0 : c.length;
}

bool IsValidUtf8(std::string_view bytes) noexcept {
    while (!bytes.empty()) {
        const std::size_t length = Utf8CharacterLength(bytes);
        // A length of 0 must end the loop here: removing an empty prefix would never advance.
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

/// The character set that the locale `name` (not C or POSIX) names; empty when unknown.
std::string CharacterSetOfLocale(const std::string& name) {
    if (locale_t ctype = ::newlocale(LC_CTYPE_MASK, name.c_str(), static_cast<locale_t>(0))) {
        const char* codeset = ::nl_langinfo_l(CODESET, ctype);
        std::string characterSet = codeset ? codeset : "";
        ::freelocale(ctype);
        return characterSet;
    }
    // Not installed here: the name may still say which character set its bytes are in.
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        return {};
    // For "de_DE.ISO-8859-1@euro" the dot is at 5 and the '@' at 16, so 10 characters are taken:
    // "ISO-8859-1". Without an '@', find gives npos, the length becomes huge and substr stops at
    // the end of the name.
    return name.substr(dot + 1, name.find('@', dot) - dot - 1);
}

bool IconvKnows(const std::string& characterSet) {
    const iconv_t converter = ::iconv_open("UTF-8", characterSet.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    ::iconv_close(converter);
    return true;
}

} // namespace

std::string EnvironmentCharacterSet() {
    const std::string name = EnvironmentLocale("LC_CTYPE");
    if (IsPlainLocale(name))
        return "UTF-8";
    const std::string characterSet = CharacterSetOfLocale(name);
    // The name may come from the locale's spelling alone, so iconv is asked before it is passed
    // on.
    return !characterSet.empty() && IconvKnows(characterSet) ? characterSet : "UTF-8";
}

bool IsUtf8CharacterSet(std::string_view characterSet) noexcept {
    std::string letters;
    // Dashes and underscores are dropped and ASCII letters raised by hand, independent of the C
    // locale: "utf-8" and "UTF_8" both become "UTF8".
    for (char c : characterSet)
        if (c != '-' && c != '_')
            letters += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return letters == "UTF8";
}

std::optional<std::string> ArgumentToUtf8(std::string_view bytes, const std::string& characterSet) {
    if (IsUtf8CharacterSet(characterSet)) {
        if (!IsValidUtf8(bytes))
            return std::nullopt;
        return std::string(bytes);
    }
    const iconv_t converter = ::iconv_open("UTF-8", characterSet.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string in(bytes);
    std::string out(in.size() * 4 + 4, '\0'); // no character set takes more than 4 bytes a byte
    char* from = in.data();
    std::size_t fromLeft = in.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    // iconv moves `from` and `to` and lowers both counts as it goes. The second call, with no
    // input, writes out whatever a stateful character set still holds, so it must come before the
    // converter is closed.
    const std::size_t done = ::iconv(converter, &from, &fromLeft, &to, &toLeft);
    const bool whole =
        done != static_cast<std::size_t>(-1) &&
        ::iconv(converter, nullptr, nullptr, &to, &toLeft) != static_cast<std::size_t>(-1);
    ::iconv_close(converter);
    if (!whole || fromLeft != 0)
        return std::nullopt;
    // toLeft is the unused tail of the buffer, so the difference is the number of bytes written.
    out.resize(out.size() - toLeft);
    return out;
}

std::string ShownBytes(std::string_view bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string shown;
    while (!bytes.empty()) {
        const auto byte = static_cast<unsigned char>(bytes[0]);
        // Control bytes are valid UTF-8, so they are forced to length 0 to reach the escape
        // branch: a newline is shown as \x0A.
        const std::size_t length = byte < 0x20 || byte == 0x7F ? 0 : Utf8CharacterLength(bytes);
        if (length == 0) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
            // Just one byte is skipped, so a valid character right after a bad byte is still shown
            // as itself.
            bytes.remove_prefix(1);
        } else {
            shown.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return shown;
}

} // namespace lexiquant
