#include "analysis/text/text_snapshot.h"

#include "analysis/text/editor_text.h"

namespace lexiquant {

std::string TextSnapshot::text() const {
    std::string text;
    text.reserve(byteCount_);
    for (const detail::SharedChunk& chunk : chunks_)
        text += chunk->text;
    return text;
}

std::vector<bool> TextSnapshot::continuations() const {
    std::vector<bool> marks;
    marks.reserve(static_cast<std::size_t>(rowCount_));
    for (const detail::SharedChunk& chunk : chunks_)
        for (std::uint32_t start : chunk->rows)
            marks.push_back(start & detail::TextChunk::kContinuationBit);
    return marks;
}

bool TextSnapshot::isBlank() const noexcept {
    for (const detail::SharedChunk& chunk : chunks_)
        if (!IsBlankText(chunk->text))
            return false;
    return true;
}

LinePlace TextPiece::endFrom(LinePlace from) const noexcept {
    if (chunks_.empty())
        return from;
    if (lineSpan_ == 0)
        return {from.line, from.offset + (lastOffset_ - firstOffset_)};
    return {from.line + lineSpan_, lastOffset_};
}

std::string TextPiece::text(std::string_view lineBreak) const {
    std::string text;
    // The chunks hold every row with its CR LF: as much room as a line break of up to two bytes
    // between lines needs, so the text is made in one pass without growing.
    std::size_t room = 0;
    for (const detail::SharedChunk& chunk : chunks_)
        room += chunk->text.size();
    if (lineBreak.size() <= 2)
        text.reserve(room);
    forEachSpan([&](std::string_view span) { text += span; }, [&] { text += lineBreak; });
    return text;
}

} // namespace lexiquant
