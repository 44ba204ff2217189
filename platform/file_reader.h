// Reading files whole or in blocks, with the program's open error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace lexiquant {

/// How opening a FIFO that has no writer yet behaves.
enum class FifoOpen {
    NoWait,        ///< open at once; with no writer connected the FIFO reads as empty
    WaitForWriter, ///< wait until a writer connects, as cat does
};

/// An open file read in blocks; reading it twice is possible for regular files.
/// Every failure throws the error "Cannot open file "<absolute path>". <reason>".
class InputFile {
public:
    /// Opens `path`; "-" is standard input, read from where its offset stands.
    explicit InputFile(const std::string& path, FifoOpen fifo = FifoOpen::NoWait);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    /// Reads up to `capacity` bytes into `buffer`; 0 at the end.
    std::size_t read(char* buffer, std::size_t capacity);
    /// For a rewindable file: reads up to `capacity` bytes from `position`, counted from where
    /// reading started, without moving the file's offset, so that several threads may read at
    /// once. 0 at the end.
    std::size_t readAt(std::uint64_t position, char* buffer, std::size_t capacity) const;
    /// True for a file that can be read again from the start with rewind().
    bool rewindable() const noexcept { return rewindable_; }
    /// Goes back to where reading started: the file's first byte, or for standard input the
    /// offset it had when it was opened.
    void rewind();
    const std::string& path() const noexcept { return path_; }
    /// For a rewindable file: its bytes from where reading started, as they are now.
    std::uint64_t size() const;

private:
    [[noreturn]] void fail(int errnum) const;

    std::string path_;
    int fd_ = -1;
    bool ownsFd_ = false;
    bool rewindable_ = false;
    off_t start_ = 0;
};

/// All bytes of a file.
std::string ReadFileBytes(const std::string& path);

/// A text file's text as UTF-8 (byte-order marks, zero byte, Windows-1252 fallback).
std::string ReadTextFile(const std::string& path, FifoOpen fifo = FifoOpen::NoWait);

/// ReadTextFile for a file already open, read from where it stands: how a pipe, which can be
/// read only once, is held whole to decide how its bytes are read.
std::string ReadText(InputFile& file);

} // namespace lexiquant
