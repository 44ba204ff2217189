// The maker's settings shown by the main window's web link and the About window. Placeholder
// values on example.org; a release replaces them here and nowhere else.
#pragma once

namespace lexiquant::maker {

/// The maker's web page: the text of both web links and the page they open.
inline constexpr const char* kWebPage = "www.example.org";
/// The maker's e-mail address, shown after "Email: " in the About window.
inline constexpr const char* kEmail = "lexiquant@example.org";
/// The maker's social-network page, shown as plain text in the About window.
inline constexpr const char* kSocialPage = "social.example.org/lexiquant";
/// The About window's first maker line: the maker's name and the years of the releases.
inline constexpr const char* kNameAndYears = "Example Maker, 2024-2026";
/// The About window's second maker line: who made the program and where.
inline constexpr const char* kNameAndPlace =
    "Made by Example Maker, Example Street 1, Example Town";

} // namespace lexiquant::maker
