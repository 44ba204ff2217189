// The text of a document as its readers make it: inline text, tabs and line ends in UTF-8, with
// the soft hyphen (U+00AD) and zero characters left out, and never larger than its limit, so
// that a zip bomb or a document that multiplies its text ends with an error, not with all the
// memory. The text is then read as a UTF-8 text file holding it would be.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lexiquant {

/// A document's text may be at most this many times its file, and never more than 4 GiB.
inline constexpr std::uint64_t kTextPerFileByte = 256;
inline constexpr std::uint64_t kMaxDocumentText = std::uint64_t{4} << 30;

/// The limit of the text of a document of `fileBytes` bytes.
std::uint64_t DocumentTextLimit(std::uint64_t fileBytes) noexcept;

class DocumentText {
public:
    /// Throws DocumentError ("is too large: its text would be more than ...") once the text
    /// would outgrow `limit` bytes.
    explicit DocumentText(std::uint64_t limit) : limit_(limit) {}

    /// Text that runs on in the current line (it may hold no line end of its own).
    void append(std::string_view utf8);
    void appendTab() { append("\t"); }
    /// Ends the current line, even an empty one.
    void endLine();
    /// Ends the current line unless it is empty: a block's end, which adds no blank line.
    void endBlock();
    /// Whether the current line holds nothing yet.
    bool atLineStart() const noexcept { return text_.empty() || text_.back() == '\n'; }
    /// The text so far; a line not ended yet stands at its end.
    const std::string& text() const noexcept { return text_; }
    /// Takes the text out, ending its last line.
    std::string take();

private:
    void grow(std::size_t bytes);

    std::string text_;
    std::uint64_t limit_;
};

} // namespace lexiquant
