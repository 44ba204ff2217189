// The user locale of the environment (LC_ALL, then the category's variable, then LANG) and the
// two things the program takes from it: the collation locale and the decimal separator.
#pragma once

#include <string>
#include <string_view>

namespace lexiquant {

/// The POSIX locale name in force for a category such as "LC_COLLATE" or "LC_NUMERIC";
/// "C" when none is set.
std::string EnvironmentLocale(std::string_view category);

/// True for C and POSIX (also with a character set, "C.UTF-8") and for no name at all.
bool IsPlainLocale(std::string_view name) noexcept;

/// The ICU locale for a POSIX locale name ("de_DE.UTF-8@euro" gives "de_DE");
/// C and POSIX give the root locale "".
std::string IcuLocaleFromPosix(std::string_view posixName);

/// The decimal separator of a POSIX locale as one UTF-8 character: the locale's own when it is
/// one character, "." otherwise and for C and POSIX.
std::string DecimalSeparatorOf(std::string_view posixName);

/// The decimal separator of the environment's LC_NUMERIC.
inline std::string EnvironmentDecimalSeparator() {
    return DecimalSeparatorOf(EnvironmentLocale("LC_NUMERIC"));
}

} // namespace lexiquant
