/*
 * Derives the decimal separator and the ICU locale from POSIX locale names. EnvironmentLocale
 * picks the name; DecimalSeparatorOf asks the C library about it and turns to ICU, through
 * IcuLocaleFromPosix, when the library cannot load that locale. A failed lookup ends in "." rather
 * than in an error. The process's own locale is not changed, since newlocale builds a separate
 * object.
 */
#include "platform/locale_env.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <memory>

#include <unicode/unum.h>
#include <unicode/ustring.h>

#include "platform/char_class.h"

namespace lexiquant {

namespace {

/// True when `text` is exactly one valid UTF-8 character.
bool IsOneCharacter(std::string_view text) {
    if (text.empty())
        return false;
    auto c = detail::DecodeUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return c.codePoint != 0xFFFFFFFF && c.length == text.size();
}

std::string IcuDecimalSeparator(const std::string& icuLocale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UNumberFormat, decltype(&unum_close)> format(
        unum_open(UNUM_DECIMAL, nullptr, 0, icuLocale.c_str(), nullptr, &status), &unum_close);
    if (U_FAILURE(status))
        return ".";
    UChar symbol[16];
    int32_t length =
        unum_getSymbol(format.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL, symbol, 16, &status);
    // A symbol that fills all 16 units is refused too, so at most 15 reach the UTF-8 conversion:
    // 45 bytes at 3 each, within the 64 below.
    if (U_FAILURE(status) || length <= 0 || length >= 16)
        return ".";
    char utf8[64];
    int32_t utf8Length = 0;
    u_strToUTF8(utf8, sizeof utf8, &utf8Length, symbol, length, &status);
    if (U_FAILURE(status))
        return ".";
    return std::string(utf8, utf8Length);
}

} // namespace

bool IsPlainLocale(std::string_view name) noexcept {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
           name.starts_with("POSIX.");
}

std::string EnvironmentLocale(std::string_view category) {
    for (std::string name : {std::string("LC_ALL"), std::string(category), std::string("LANG")}) {
        const char* value = std::getenv(name.c_str());
        // A variable set to nothing counts as unset: an empty LC_ALL does not hide a LANG of
        // "de_DE.UTF-8".
        if (value && *value)
            return value;
    }
    return "C";
}

std::string IcuLocaleFromPosix(std::string_view posixName) {
    if (IsPlainLocale(posixName))
        return "";
    std::string name(posixName);
    std::string modifier;
    // The modifier has to come off first, since cutting at the dot removes everything after it:
    // "sr_RS.UTF-8@latin" leaves "latin" and "sr_RS".
    if (auto at = name.find('@'); at != std::string::npos) {
        modifier = name.substr(at + 1);
        name.erase(at);
    }
    if (auto dot = name.find('.'); dot != std::string::npos)
        name.erase(dot);
    // Only modifiers that name a collation or script carry over; "@euro" and the like do not.
    if (modifier == "latin")
        name += "@script=Latn";
    else if (modifier == "cyrillic")
        name += "@script=Cyrl";
    return name;
}

std::string DecimalSeparatorOf(std::string_view posixName) {
    if (IsPlainLocale(posixName))
        return ".";
    std::string name(posixName);
    std::string separator;
    if (locale_t posix = ::newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(0))) {
        const char* radix = ::nl_langinfo_l(RADIXCHAR, posix);
        // Copied before freelocale, which may release the memory radix points to.
        separator = radix ? radix : "";
        ::freelocale(posix);
    } else {
        // The locale is not installed on this system: ICU knows its conventions all the same.
        separator = IcuDecimalSeparator(IcuLocaleFromPosix(posixName));
    }
    // A locale in another character set can give bytes that are not UTF-8; these, an empty text
    // and longer ones become ".".
    return IsOneCharacter(separator) ? separator : ".";
}

} // namespace lexiquant
