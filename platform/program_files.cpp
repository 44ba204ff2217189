/*
 * Lets an environment variable replace a path otherwise built from the running executable's
 * location.
 */
#include "platform/program_files.h"

#include <cstdlib>
#include <limits.h>
#include <unistd.h>

namespace lexiquant {

std::string ProgramFilePath(const char* overriding, std::string_view fromProgramFolder) {
    if (const char* chosen = std::getenv(overriding); chosen && *chosen)
        return chosen;
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    std::string folder = length > 0 ? std::string(program, static_cast<std::size_t>(length)) : "";
    // Keeps the last slash: /opt/bin/app gives /opt/bin/. Without one, npos + 1 wraps to 0 and the
    // folder is empty.
    folder = folder.substr(0, folder.find_last_of('/') + 1);
    return folder + std::string(fromProgramFolder);
}

} // namespace lexiquant
