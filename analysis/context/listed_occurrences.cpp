#include "analysis/context/listed_occurrences.h"

#include <algorithm>
#include <limits>

#include "analysis/context/occurrence_search.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/operation_progress.h"

namespace lexiquant {

namespace {

/// The search reports its progress and checks for a cancel after this many bytes.
constexpr std::uint64_t kReportBytes = std::uint64_t{4} << 20;

bool IsLeadByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

std::size_t CharactersIn(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), IsLeadByte));
}

/// A line's bytes in a chunk, where each of its rows is followed by CR LF, read as if its rows
/// were joined. Rows hold no CR or LF of their own, so a CR or LF inside the line is part of the
/// break between two of its rows. A place is a byte of one of its rows, or the line's end.
class JoinedLine {
public:
    JoinedLine(std::string_view chunk, std::size_t begin, std::size_t end)
        : chunk_(chunk), begin_(begin), end_(end) {
        // Empty rows at the line's start hold no byte of it.
        while (begin_ < end_ && chunk_[begin_] == '\r')
            begin_ += 2;
    }

    /// The place that `place` stands for when it is the end of a row inside the line.
    std::size_t settled(std::size_t place) const {
        while (place < end_ && chunk_[place] == '\r')
            place += 2;
        return place;
    }

    /// Where the character `count` characters before `from` starts, not before the line's
    /// start (as CharactersBack reads the joined line).
    std::size_t back(std::size_t from, std::size_t count) const {
        while (count > 0 && from > begin_) {
            from = before(from);
            while (from > begin_ && !IsLeadByte(chunk_[from]))
                from = before(from);
            --count;
        }
        return from;
    }

    /// Where the character `count` characters after `from` starts, at most the line's end.
    std::size_t ahead(std::size_t from, std::size_t count) const {
        while (count > 0 && from < end_) {
            from = after(from);
            while (from < end_ && !IsLeadByte(chunk_[from]))
                from = after(from);
            --count;
        }
        return from;
    }

    /// The line's bytes from `from` to `to`, without the breaks between its rows.
    std::string text(std::size_t from, std::size_t to) const {
        std::string text;
        while (from < to) {
            // Only the stretch itself is looked through: a row may be very long.
            const std::size_t rowEnd =
                std::min(chunk_.substr(from, to - from).find('\r'), to - from);
            text.append(chunk_.substr(from, rowEnd));
            from += rowEnd + 2;
        }
        return text;
    }

private:
    std::size_t before(std::size_t place) const {
        --place;
        while (chunk_[place] == '\n')
            place -= 2;
        return place;
    }
    std::size_t after(std::size_t place) const { return settled(place + 1); }

    std::string_view chunk_;
    std::size_t begin_;
    std::size_t end_;
};

/// Places are kept in 32 bits: every byte of a chunk must be within their reach.
void CheckChunkSize(std::string_view chunk) {
    if (chunk.size() > std::numeric_limits<std::uint32_t>::max())
        throw Error(
            Translate("ContextErrors", "A line of the text is too long to list its occurrences"));
}

/// The pass over the text: rows fed in order, each line searched once it has ended, where it
/// stands in its chunk when it is one row and joined when it is wrapped.
class ListingPass {
public:
    ListingPass(const TextSnapshot& text, std::vector<std::string> targetWords,
                const WordCollator& collator, const WordForms& forms, std::size_t width,
                std::vector<OccurrencePlace>& places)
        : text_(text), search_(std::move(targetWords), collator, forms), width_(width),
          places_(places) {}

    void addRow(std::string_view row, bool continuation) {
        if (row.data() != nextRow_) {
            // The first row of the next chunk (chunks hold whole lines).
            searchLine();
            do
                ++chunk_;
            while (text_.chunkText(chunk_).data() != row.data());
            chunkText_ = text_.chunkText(chunk_);
            CheckChunkSize(chunkText_);
        } else if (!continuation) {
            searchLine();
        }
        if (rowOffsets_.empty()) {
            ++lineNumber_;
            firstRowOfLine_ = rowsSeen_ + 1;
        }
        ++rowsSeen_;
        rowOffsets_.push_back(static_cast<std::size_t>(row.data() - chunkText_.data()));
        lineEnd_ = rowOffsets_.back() + row.size();
        nextRow_ = row.data() + row.size() + 2;
    }

    void finish() { searchLine(); }

    std::size_t widestLeft = 0;
    std::size_t widestMatch = 0;
    std::size_t widestRight = 0;

private:
    void searchLine() {
        if (rowOffsets_.empty())
            return;
        matches_.clear();
        std::string_view line;
        if (rowOffsets_.size() == 1) {
            line = chunkText_.substr(rowOffsets_[0], lineEnd_ - rowOffsets_[0]);
            search_.searchLine(line, kOneRow, chunkText_.size() - rowOffsets_[0], matches_);
        } else {
            // A wrapped line: its rows joined, and eight bytes more that may be read.
            joined_.clear();
            rowStarts_.clear();
            for (std::size_t r = 0; r < rowOffsets_.size(); ++r) {
                const std::size_t end =
                    r + 1 < rowOffsets_.size() ? rowOffsets_[r + 1] - 2 : lineEnd_;
                rowStarts_.push_back(joined_.size());
                joined_.append(chunkText_.substr(rowOffsets_[r], end - rowOffsets_[r]));
            }
            const std::size_t size = joined_.size();
            joined_.append(8, '\0');
            line = std::string_view(joined_.data(), size);
            search_.searchLine(line, rowStarts_, joined_.size(), matches_);
        }
        if (!matches_.empty())
            placeMatches(line);
        rowOffsets_.clear();
    }

    /// Where `place` of the line (its rows joined) that lies in row `row` stands in the chunk.
    std::size_t chunkPlace(std::size_t place, std::size_t row) const {
        return rowOffsets_[row] + (place - (rowOffsets_.size() == 1 ? 0 : rowStarts_[row]));
    }

    void placeMatches(std::string_view line) {
        const JoinedLine joined(chunkText_, rowOffsets_.front(), lineEnd_);
        // The line's length matters only until some right context has the whole width.
        const std::size_t lineCharacters = widestRight < width_ ? CharactersIn(line) : 0;
        for (const detail::LineMatch& match : matches_) {
            OccurrencePlace place;
            place.line = lineNumber_;
            place.row = firstRowOfLine_ + static_cast<std::int64_t>(match.firstRow);
            place.column = static_cast<std::uint32_t>(match.column + 1);
            place.rowColumn = static_cast<std::uint32_t>(match.rowColumn);
            place.chunk = static_cast<std::uint32_t>(chunk_);
            place.lineBegin = static_cast<std::uint32_t>(rowOffsets_.front());
            place.lineEnd = static_cast<std::uint32_t>(lineEnd_);
            place.matchBegin = static_cast<std::uint32_t>(chunkPlace(match.begin, match.firstRow));
            place.matchEnd =
                static_cast<std::uint32_t>(joined.settled(chunkPlace(match.end, match.lastRow)));
            places_.push_back(place);
            const std::size_t matchCharacters =
                CharactersIn(line.substr(match.begin, match.end - match.begin));
            widestLeft = std::max(widestLeft, std::min(width_, match.column));
            widestMatch = std::max(widestMatch, matchCharacters);
            if (widestRight < width_)
                widestRight = std::max(
                    widestRight, std::min(width_, lineCharacters - match.column - matchCharacters));
        }
    }

    static inline const std::vector<std::size_t> kOneRow{0};

    const TextSnapshot& text_;
    detail::OccurrenceSearch search_;
    std::size_t width_;
    std::vector<OccurrencePlace>& places_;
    std::vector<detail::LineMatch> matches_;

    std::size_t chunk_ = static_cast<std::size_t>(-1);
    std::string_view chunkText_;
    const char* nextRow_ = nullptr;       ///< where the next row of the same chunk would start
    std::vector<std::size_t> rowOffsets_; ///< bytes into the chunk of the current line's rows
    std::size_t lineEnd_ = 0;             ///< where its last row so far ends
    std::string joined_;                  ///< a wrapped line's rows, joined
    std::vector<std::size_t> rowStarts_;  ///< bytes into joined_ of each row
    std::int64_t lineNumber_ = 0;
    std::int64_t firstRowOfLine_ = 0;
    std::int64_t rowsSeen_ = 0;
};

} // namespace

Occurrence ListedOccurrences::at(std::size_t index) const {
    const OccurrencePlace& place = places_[index];
    Occurrence occurrence;
    occurrence.line = place.line;
    occurrence.column = place.column;
    occurrence.row = place.row;
    occurrence.rowColumn = place.rowColumn;
    occurrence.left = left(index);
    occurrence.match = match(index);
    occurrence.right = right(index);
    return occurrence;
}

std::string ListedOccurrences::left(std::size_t index) const {
    const OccurrencePlace& place = places_[index];
    const JoinedLine line(text_.chunkText(place.chunk), place.lineBegin, place.lineEnd);
    return line.text(line.back(place.matchBegin, width_), place.matchBegin);
}

std::string ListedOccurrences::match(std::size_t index) const {
    const OccurrencePlace& place = places_[index];
    const JoinedLine line(text_.chunkText(place.chunk), place.lineBegin, place.lineEnd);
    return line.text(place.matchBegin, place.matchEnd);
}

std::string ListedOccurrences::right(std::size_t index) const {
    const OccurrencePlace& place = places_[index];
    const JoinedLine line(text_.chunkText(place.chunk), place.lineBegin, place.lineEnd);
    return line.text(place.matchEnd, line.ahead(place.matchEnd, width_));
}

ListedOccurrences FindListedOccurrences(const TextSnapshot& text,
                                        std::vector<std::string> targetWords,
                                        const WordCollator& collator, OperationProgress& progress,
                                        std::size_t expected, std::size_t contextWidth,
                                        const WordForms& forms) {
    ListedOccurrences list;
    list.text_ = text;
    list.width_ = contextWidth;
    list.places_.reserve(
        static_cast<std::size_t>(std::min<std::uint64_t>(expected, text.byteCount() / 2 + 1)));
    ListingPass pass(list.text_, std::move(targetWords), collator, forms, contextWidth,
                     list.places_);
    progress.enterStep("find");
    std::uint64_t done = 0;
    std::uint64_t checked = 0;
    text.forEachRow([&](std::string_view row, bool continuation) {
        if (done - checked >= kReportBytes) {
            progress.report(done, text.byteCount());
            progress.stopIfCancelled();
            checked = done;
        }
        pass.addRow(row, continuation);
        done += row.size() + 2;
    });
    pass.finish();
    progress.report(done, text.byteCount());
    progress.stopIfCancelled();
    list.widestLeft_ = pass.widestLeft;
    list.widestMatch_ = pass.widestMatch;
    list.widestRight_ = pass.widestRight;
    return list;
}

std::vector<std::size_t> OrderByNearestWord(const ListedOccurrences& occurrences, bool left,
                                            const WordCollator& collator, const WordForms& forms) {
    return detail::OrderByNearestWords(
        occurrences.size(),
        [&](std::size_t i) {
            const std::string context = left ? occurrences.left(i) : occurrences.right(i);
            return std::string(detail::NearestWordOf(context, left, forms));
        },
        collator, forms);
}

} // namespace lexiquant
