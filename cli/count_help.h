// The help text of lexiquant-count, in the user's language.
#pragma once

#include <string>

namespace lexiquant {

/// The --help text.
std::string CountUsageText();

} // namespace lexiquant
