// What the PDF reader's helper program (lexiquant-pdf-text) writes back to the reader, as records
// on its standard output: a kind (one byte), the payload's length (4 bytes, least significant
// first) and the payload. In order: Opened (the page count, 4 bytes the same way), then one Page
// or MissingPage per page, then Done; or, at any point, DocumentProblem or Failure, the last
// record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexiquant::detail {

enum class PdfTextRecordKind : char {
    Opened = 'O',
    Page = 'T',            ///< the page's text as poppler gives it
    MissingPage = 'M',     ///< a page that poppler could not make
    DocumentProblem = 'E', ///< a DocumentError's problem: the document cannot be read
    Failure = 'F',         ///< any other error's message
    Done = 'D',
};

struct PdfTextRecord {
    PdfTextRecordKind kind;
    std::string_view payload;
};

inline constexpr std::size_t kPdfTextRecordHeader = 5;

/// The header of a record whose payload has `length` bytes.
std::string PdfTextRecordHeader(PdfTextRecordKind kind, std::uint32_t length);
/// The payload of Opened.
std::string PdfPageCountPayload(std::uint32_t pages);
/// The page count that Opened's payload holds; nothing when it holds no count.
std::optional<std::uint32_t> PdfPageCountOf(std::string_view payload) noexcept;

/// Takes the helper's output as it comes, in pieces of any size, and cuts it into records.
class PdfTextRecordReader {
public:
    /// Room for `size` more bytes of output, to be filled and then handed over by `filled`.
    char* room(std::size_t size);
    void filled(std::size_t bytes) { used_ += bytes; }
    /// The next whole record, valid until `room` is called again; nothing while it has not all
    /// come. Throws Error when the output holds no record (a kind this reader does not know).
    std::optional<PdfTextRecord> next();
    /// Whether part of a record has come and waits for the rest.
    bool partway() const noexcept { return used_ > start_; }

private:
    std::string buffer_;
    std::size_t start_ = 0; ///< where the next record starts
    std::size_t used_ = 0;  ///< the bytes of buffer_ that hold output
};

} // namespace lexiquant::detail
