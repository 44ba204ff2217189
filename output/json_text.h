// JSON's string literals, as the counter's JSON output writes texts: quotes, backslashes and
// control characters escaped, every other byte (UTF-8 included) as it is.
#pragma once

#include <string>
#include <string_view>

namespace lexiquant {

/// `text` as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

} // namespace lexiquant
