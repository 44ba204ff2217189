// Writing a results file: create, buffered writes and close, each checked, every failure a
// FileError with its Windows-numbered code.
#pragma once

#include <string>
#include <string_view>

namespace lexiquant {

class FileWriter {
public:
    /// Creates `path`, or empties it when it exists. Throws FileError; on failure an existing
    /// file is left unchanged.
    explicit FileWriter(const std::string& path);
    /// Writes to standard output instead (its failures are file errors too).
    static FileWriter StandardOutput();
    /// Writes to standard error instead, as to standard output.
    static FileWriter StandardError();
    /// Closes the file if close() was not reached; errors are then dropped, since this only
    /// happens while another error is on its way.
    ~FileWriter();
    FileWriter(FileWriter&& other) noexcept;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    FileWriter& operator=(FileWriter&&) = delete;

    /// Buffers `bytes`; throws FileError when a full buffer cannot be written out.
    void write(std::string_view bytes);
    /// Writes out what is buffered and closes the file. Throws FileError.
    void close();

private:
    FileWriter() = default;
    /// A writer to a descriptor that stays open after it.
    static FileWriter OfDescriptor(int fd, const char* path);
    void flush();
    [[noreturn]] void fail(int errnum);

    std::string path_;
    int fd_ = -1;
    bool ownsFd_ = true;
    std::string buffer_;
};

} // namespace lexiquant
