/*
 * Builds record headers and page counts for the writing side, and cuts the reading side's byte
 * stream back into records. The reader keeps one buffer: room and filled add bytes at its end,
 * next moves start_ past each whole record, and the payloads it returns point into that buffer.
 */
#include "analysis/documents/pdf_text_records.h"

#include <cstring>

#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant::detail {

namespace {

void AppendNumber(std::string& into, std::uint32_t number) {
    for (int byte = 0; byte < 4; ++byte)
        into += static_cast<char>((number >> (8 * byte)) & 0xFF);
}

// Goes from the last byte down, so 2C 01 00 00 gives 300. Without the unsigned cast, a byte from
// 0x80 up could sign-extend and spoil the higher bits.
std::uint32_t NumberAt(std::string_view bytes) noexcept {
    std::uint32_t number = 0;
    for (int byte = 3; byte >= 0; --byte)
        number = number << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(byte)]);
    return number;
}

bool IsKnownKind(char kind) noexcept {
    return std::string_view("OTMEFD").find(kind) != std::string_view::npos;
}

} // namespace

std::string PdfTextRecordHeader(PdfTextRecordKind kind, std::uint32_t length) {
    std::string header(1, static_cast<char>(kind));
    AppendNumber(header, length);
    return header;
}

std::string PdfPageCountPayload(std::uint32_t pages) {
    std::string payload;
    AppendNumber(payload, pages);
    return payload;
}

std::optional<std::uint32_t> PdfPageCountOf(std::string_view payload) noexcept {
    if (payload.size() != 4)
        return std::nullopt;
    return NumberAt(payload);
}

char* PdfTextRecordReader::room(std::size_t size) {
    // What the records already taken held is given back before the buffer grows.
    if (start_ > 0) {
        // The two ranges may overlap, which memcpy does not allow.
        std::memmove(buffer_.data(), buffer_.data() + start_, used_ - start_);
        used_ -= start_;
        start_ = 0;
    }
    // At least doubling keeps the copying low when a long record comes in many pieces.
    if (buffer_.size() < used_ + size)
        buffer_.resize(std::max(used_ + size, buffer_.size() * 2));
    return buffer_.data() + used_;
}

std::optional<PdfTextRecord> PdfTextRecordReader::next() {
    const std::string_view waiting(buffer_.data() + start_, used_ - start_);
    if (waiting.empty())
        return std::nullopt;
    // Checked before the header is whole, so stray output fails at its first byte instead of
    // waiting on a meaningless length.
    if (!IsKnownKind(waiting[0]))
        throw Error(Translate("DocumentErrors",
                              "The PDF reader's helper wrote what is not a record of its answer"));
    if (waiting.size() < kPdfTextRecordHeader)
        return std::nullopt;
    const std::size_t length = NumberAt(waiting.substr(1, 4));
    // Cannot wrap below zero: the check above ensures a whole header.
    if (waiting.size() - kPdfTextRecordHeader < length)
        return std::nullopt;
    start_ += kPdfTextRecordHeader + length;
    return PdfTextRecord{static_cast<PdfTextRecordKind>(waiting[0]),
                         waiting.substr(kPdfTextRecordHeader, length)};
}

} // namespace lexiquant::detail
