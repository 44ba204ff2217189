// Files the program ships beside itself (its modules, the PDF reader's helper, the
// translations): found from the running program's own folder, the same in the build tree as
// once installed.
#pragma once

#include <string>
#include <string_view>

namespace lexiquant {

/// The value of the environment variable `overriding` where it is set and not empty (tests point
/// a program at another file so), else `fromProgramFolder` after the running program's folder.
std::string ProgramFilePath(const char* overriding, std::string_view fromProgramFolder);

} // namespace lexiquant
