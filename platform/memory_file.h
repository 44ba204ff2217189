// Text held in memory as a file of its own (a memfd), so that what reads files in pieces on
// several threads reads it just as it would a file on disk.
#pragma once

#include <string>
#include <string_view>

namespace lexiquant {

class MemoryFile {
public:
    /// Throws Error when the system gives no such file or cannot hold the bytes.
    explicit MemoryFile(std::string_view bytes);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    /// A path that opens the file (/proc/self/fd/N) while this object lives.
    const std::string& path() const noexcept { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

} // namespace lexiquant
