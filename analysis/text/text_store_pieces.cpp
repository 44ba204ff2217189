// The text store's stretches put back (Undo) or in elsewhere (a paste of the editor's own copy):
// the chunks that lie wholly inside a stretch go in as they are, shared, with their rows' wrap.
#include <memory>
#include <string>
#include <vector>

#include "analysis/text/text_store.h"

namespace lexiquant {

LinePlace TextStore::replace(LinePlace from, LinePlace to, const TextPiece& piece) {
    const std::size_t count = piece.chunks_.size();
    if (count <= 2)
        return replace(from, to, piece.text("\n"));
    // The piece's lines: those of its first chunk from its first line on (the head), then the
    // middle chunks' whole lines, then those of its last chunk up to its end (the tail).
    const std::int64_t headLines =
        piece.chunks_.front()->lines - static_cast<std::int64_t>(piece.firstLine_);
    std::int64_t middleLines = 0;
    for (std::size_t c = 1; c + 1 < count; ++c)
        middleLines += piece.chunks_[c]->lines;
    TextPiece head;
    head.chunks_ = {piece.chunks_.front()};
    head.firstLine_ = piece.firstLine_;
    head.firstOffset_ = piece.firstOffset_;
    head.lineSpan_ = headLines - 1;
    head.lastOffset_ = std::string::npos; // to the chunk's end
    TextPiece tail;
    tail.chunks_ = {piece.chunks_.back()};
    tail.lineSpan_ = piece.lineSpan_ - headLines - middleLines;
    tail.lastOffset_ = piece.lastOffset_;

    // The head's and the tail's text go in with a line break between them, where the middle
    // chunks then go.
    std::string ends = head.text("\n");
    ends += '\n';
    ends += tail.text("\n");
    replace(from, to, ends);
    insertChunks(from.line + headLines, std::vector<detail::SharedChunk>(piece.chunks_.begin() + 1,
                                                                         piece.chunks_.end() - 1));
    return piece.endFrom(from);
}

void TextStore::insertChunks(std::int64_t line, const std::vector<detail::SharedChunk>& chunks) {
    const Located at = locateLine(line);
    std::size_t before = at.chunk;
    if (at.index > 0) {
        // The chunk's lines from `line` on go to a chunk of their own.
        const std::size_t row = lineStartRow(*chunks_[at.chunk], at.index);
        Chunk& whole = own(at.chunk);
        auto rest = std::make_shared<Chunk>();
        const std::size_t cut = rowStart(whole, row);
        rest->text.assign(whole.text, cut);
        rest->rows.reserve(whole.rows.size() - row);
        for (std::size_t i = row; i < whole.rows.size(); ++i)
            rest->rows.push_back(static_cast<std::uint32_t>(whole.rows[i] - cut));
        rest->lines = whole.lines - static_cast<std::int64_t>(at.index);
        whole.text.resize(cut);
        whole.rows.resize(row);
        whole.lines = static_cast<std::int64_t>(at.index);
        ++before;
        chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(before), std::move(rest));
    }
    // The chunks are shared with the piece they come from: own() copies one before it changes.
    std::vector<std::shared_ptr<Chunk>> held;
    held.reserve(chunks.size());
    for (const detail::SharedChunk& chunk : chunks) {
        held.push_back(std::const_pointer_cast<Chunk>(chunk));
        rowCount_ += static_cast<std::int64_t>(chunk->rows.size());
        lineCount_ += chunk->lines;
        byteCount_ += chunk->text.size();
    }
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(before),
                   std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
    changed();
}

} // namespace lexiquant
