#include "analysis/text/editor_text.h"

#include <algorithm>
#include <cstring>

#include "platform/text_decoding.h"
#include "platform/utf8_window.h"

namespace lexiquant {

namespace {

inline std::size_t CharLength(std::string_view s, std::size_t i) noexcept {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // A stray byte counts as one character; never step past the end.
    for (std::size_t k = 1; k < n; ++k)
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return k;
    return n;
}

inline std::size_t CharLength(std::u16string_view s, std::size_t i) noexcept {
    char16_t u = s[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
        return 2;
    return 1;
}

template <class View> std::size_t NextRow(View rest) noexcept {
    if (rest.size() <= kRightMargin)
        return rest.size(); // never more than 80 characters
    std::size_t offset = 0;
    std::size_t afterLastSpace = 0;
    for (std::size_t chars = 0; chars < kRightMargin; ++chars) {
        if (offset >= rest.size())
            return rest.size();
        if (rest[offset] == ' ' && chars < kRightMargin - 1)
            afterLastSpace = offset + 1;
        offset += CharLength(rest, offset);
    }
    if (offset >= rest.size())
        return rest.size(); // exactly 80 characters: one row
    return afterLastSpace ? afterLastSpace : offset;
}

#if defined(__SSE2__)
/// NextRow for UTF-8, 16 bytes at a time. Where CharLength's walk begins characters follows
/// from the bytes alone: at every byte that is no continuation byte (0x80..0xBF), and at a
/// continuation byte that no first byte before it reaches, where C0.. announces two bytes,
/// E0.. three and F0.. four, as long as continuation bytes follow. So windows go by at a fixed
/// stride, each carrying what its last three bytes announce into the next, for any bytes.
std::size_t NextUtf8Row(std::string_view rest) noexcept {
    if (rest.size() <= kRightMargin)
        return rest.size();
    const auto* p = reinterpret_cast<const unsigned char*>(rest.data());
    {
        // 81 bytes of ASCII are 81 characters: the row ends after the last space among the
        // first 79, or after 80.
        std::uint64_t any = p[kRightMargin];
        for (std::size_t i = 0; i < kRightMargin; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            any |= word;
        }
        if (!(any & 0x8080808080808080ULL)) {
            const void* space = memrchr(p, ' ', kRightMargin - 1);
            return space
                       ? static_cast<std::size_t>(static_cast<const unsigned char*>(space) - p) + 1
                       : kRightMargin;
        }
    }
    const std::size_t size = rest.size();
    std::size_t chars = 0; // characters before the window
    std::size_t afterLastSpace = 0;
    unsigned before[4] = {0, 0, 0, 0}; // the last window's masks, as below
    for (std::size_t base = 0; base < size; base += 16) {
        const std::size_t left = size - base;
        __m128i v;
        unsigned inside = 0xFFFFu;
        if (left >= 16) {
            v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + base));
        } else {
            alignas(16) unsigned char last[16] = {}; // zero bytes begin nothing, reach nothing
            std::memcpy(last, p + base, left);
            v = _mm_load_si128(reinterpret_cast<const __m128i*>(last));
            inside = (1u << left) - 1;
        }
        auto mask = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
        const unsigned high = mask(v);
        const unsigned masks[4] = {
            mask(_mm_cmplt_epi8(v, _mm_set1_epi8(-64))),         // continuation bytes
            high & ~mask(_mm_cmplt_epi8(v, _mm_set1_epi8(-64))), // C0..FF
            high & mask(_mm_cmpgt_epi8(v, _mm_set1_epi8(-33))),  // E0..FF
            high & mask(_mm_cmpgt_epi8(v, _mm_set1_epi8(-17)))}; // F0..FF
        // The last window in the low half: bit 16 + i stands for byte i of this one.
        const unsigned c = masks[0] << 16 | before[0];
        const unsigned reached = ((masks[1] << 16 | before[1]) << 1) |
                                 (((masks[2] << 16 | before[2]) << 2) & (c << 1)) |
                                 (((masks[3] << 16 | before[3]) << 3) & (c << 2) & (c << 1));
        const unsigned starts = ~(masks[0] & (reached >> 16)) & inside;
        const unsigned spaces = mask(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))) & inside;
        for (int k = 0; k < 4; ++k)
            before[k] = masks[k];
        const unsigned count = detail::CountBits16(starts);
        if (chars + count < kRightMargin) {
            // All of them stand before the 80th character: every space counts.
            if (spaces)
                afterLastSpace = base + 32 - static_cast<unsigned>(__builtin_clz(spaces));
            chars += count;
            continue;
        }
        for (unsigned bits = starts; bits; bits &= bits - 1, ++chars) {
            const unsigned at = static_cast<unsigned>(__builtin_ctz(bits));
            if (chars == kRightMargin) // the 81st character begins here
                return afterLastSpace ? afterLastSpace : base + at;
            if (chars < kRightMargin - 1 && ((spaces >> at) & 1))
                afterLastSpace = base + at + 1;
        }
    }
    return size; // at most 80 characters
}
#endif

} // namespace

std::size_t NextRowLength(std::string_view rest) noexcept {
#if defined(__SSE2__)
    return NextUtf8Row(rest);
#else
    return NextRow(rest);
#endif
}
std::size_t NextRowLength(std::u16string_view rest) noexcept {
    return NextRow(rest);
}

std::string ExpandTabs(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            result.append(kTabSize, ' ');
        else
            result += c;
    }
    return result;
}

std::vector<TextRow> WrapLine(std::string_view line) {
    std::vector<TextRow> rows;
    bool continuation = false;
    do {
        std::size_t length = NextRowLength(line);
        rows.push_back(TextRow{std::string(line.substr(0, length)), continuation});
        line.remove_prefix(length);
        continuation = true;
    } while (!line.empty());
    return rows;
}

namespace {

/// Where the line breaks (CR, LF) and tabs are among 64 bytes: bit i stands for byte i.
struct LineMarks {
    std::uint64_t breaks = 0;
    std::uint64_t tabs = 0;
};

/// The marks of the 64 bytes from p on, or of those before `end` when fewer are left.
inline LineMarks ReadLineMarks(const char* p, const char* end) noexcept {
    LineMarks marks;
#if defined(__SSE2__)
    alignas(16) char last[64];
    if (end - p < 64) {
        // Zero bytes after the end are neither breaks nor tabs.
        std::memset(last, 0, sizeof last);
        std::memcpy(last, p, static_cast<std::size_t>(end - p));
        p = last;
    }
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const auto breaks = static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_or_si128(
            _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')))));
        const auto tabs =
            static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\t'))));
        marks.breaks |= breaks << (16 * k);
        marks.tabs |= tabs << (16 * k);
    }
#else
    const std::ptrdiff_t n = end - p < 64 ? end - p : 64;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        marks.breaks |= std::uint64_t{p[i] == '\r' || p[i] == '\n'} << i;
        marks.tabs |= std::uint64_t{p[i] == '\t'} << i;
    }
#endif
    return marks;
}

/// Bits from `first` on (first < 64).
inline std::uint64_t BitsFrom(std::size_t first) noexcept {
    return ~std::uint64_t{0} << first;
}

/// Hands every row to the sink.
struct EachRow {
    static constexpr bool kTabsMayStand = false;
    static constexpr bool kJoinsLines = false;
    const RowSplitter::Sink& sink;
    void operator()(std::string_view row, bool continuation, bool /*inPiece*/) {
        sink(row, continuation);
    }
};

/// Joins rows of the piece into stretches (see RowSplitter::feedStretches). Rows come in text
/// order, and one that the piece holds and that begins a line follows the row before it with
/// only a line break between them, when that row was in the piece too.
class Stretches {
public:
    /// A tab separates words, and breaks no phrase, as the four spaces it stands for.
    static constexpr bool kTabsMayStand = true;
    static constexpr bool kJoinsLines = true;

    explicit Stretches(const RowSplitter::Sink& sink) : sink_(sink) {}
    /// Lines of the piece from `first` to `last` (the end of the last one's text), each one
    /// row and the first of them beginning a line.
    void joinLines(const char* first, const char* last) {
        if (!end_) {
            begin_ = first;
            continuation_ = false;
        }
        end_ = last;
    }
    void operator()(std::string_view row, bool continuation, bool inPiece) {
        if (inPiece && !continuation && end_) {
            end_ = row.data() + row.size();
            return;
        }
        flush();
        if (inPiece) {
            begin_ = row.data();
            end_ = row.data() + row.size();
            continuation_ = continuation;
        } else {
            sink_(row, continuation); // in a buffer that changes after this call
        }
    }
    void flush() {
        if (end_)
            sink_(std::string_view(begin_, static_cast<std::size_t>(end_ - begin_)), continuation_);
        begin_ = end_ = nullptr;
    }

private:
    const RowSplitter::Sink& sink_;
    const char* begin_ = nullptr;
    const char* end_ = nullptr;
    bool continuation_ = false;
};

} // namespace

template <class Rows> void RowSplitter::emitLine(std::string_view line, bool inPiece, Rows& rows) {
    bool continuation = continuing_;
    continuing_ = false;
    if (line.size() <= kRightMargin) { // the usual line: one row
        rows(line, continuation, inPiece);
        return;
    }
    for (;;) {
        std::size_t length = NextRowLength(line);
        rows(line.substr(0, length), continuation, inPiece);
        line.remove_prefix(length);
        if (line.empty())
            break;
        continuation = true;
    }
}

template <class Rows>
void RowSplitter::takeLine(std::string_view line, bool ended, bool hasTab, Rows& rows) {
    // A tab may stay as it stands where the rows' text need not be exact and the line is one
    // row however wide its tabs: fewer than 81 bytes with three more for each tab.
    const bool tabsStand =
        hasTab && Rows::kTabsMayStand &&
        line.size() + 3 * static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) <=
            kRightMargin;
    if (ended && pending_.empty() && (!hasTab || tabsStand)) {
        emitLine(line, true, rows); // straight from the piece, without a copy
        return;
    }
    if (hasTab)
        pending_ += ExpandTabs(line);
    else
        pending_.append(line);
    if (ended) {
        emitLine(pending_, false, rows);
        pending_.clear();
    } else {
        emitFullRows(rows);
    }
}

template <class Rows> void RowSplitter::emitFullRows(Rows& rows) {
    // While more than 80 characters are pending the line goes on beyond them, so its end
    // cannot change where the next row breaks: that row can be handed on now.
    std::string_view rest(pending_);
    std::size_t used = 0;
    // A row shorter than what is pending means more than 80 characters are pending.
    for (std::size_t length; (length = NextRowLength(rest)) < rest.size();) {
        rows(rest.substr(0, length), continuing_, false);
        continuing_ = true;
        rest.remove_prefix(length);
        used += length;
    }
    pending_.erase(0, used);
}

template <class Rows> void RowSplitter::feedLines(std::string_view piece, Rows& rows) {
    const char* line = piece.data(); // where the current line begins
    const char* const end = piece.data() + piece.size();
    if (afterCR_ && line < end) {
        if (*line == '\n')
            ++line;
        afterCR_ = false;
    }
    // The piece is read 64 bytes at a time and its lines found from the bits of their breaks,
    // without a loop that runs to each line's end.
    bool tabInLine = false; // a tab between `line` and the bytes being read
    for (const char* block = line; block < end; block += 64) {
        const LineMarks marks = ReadLineMarks(block, end);
        std::uint64_t breaks = marks.breaks;
        const std::size_t start = line > block ? static_cast<std::size_t>(line - block) : 0;
        breaks &= BitsFrom(start); // not the LF of a CR LF before the line
        if constexpr (Rows::kJoinsLines) {
            // Every line that ends in a block without a tab is one row as it stands when the
            // first of them is: the others are shorter than the block. They join the stretch
            // at once.
            if (breaks && !tabInLine && !(marks.tabs & BitsFrom(start)) && pending_.empty() &&
                block + __builtin_ctzll(breaks) - line <=
                    static_cast<std::ptrdiff_t>(kRightMargin)) {
                const char* lastBreak = block + 63 - __builtin_clzll(breaks);
                const bool crlf = *lastBreak == '\n' && lastBreak > line && lastBreak[-1] == '\r';
                rows.joinLines(line, crlf ? lastBreak - 1 : lastBreak);
                line = lastBreak + 1;
                if (*lastBreak == '\r') {
                    if (line == end)
                        afterCR_ = true;
                    else if (*line == '\n')
                        ++line;
                }
                continue;
            }
        }
        while (breaks) {
            const auto at = static_cast<std::size_t>(__builtin_ctzll(breaks));
            const char* lineEnd = block + at;
            const std::size_t from = line > block ? static_cast<std::size_t>(line - block) : 0;
            const bool hasTab = tabInLine || (marks.tabs & BitsFrom(from) & ~BitsFrom(at)) != 0;
            const std::string_view text(line, static_cast<std::size_t>(lineEnd - line));
            if (!hasTab && text.size() <= kRightMargin && pending_.empty()) [[likely]]
                rows(text, false, true); // one row, as it stands
            else
                takeLine(text, true, hasTab, rows);
            line = lineEnd + 1;
            if (*lineEnd == '\r') {
                if (line == end)
                    afterCR_ = true;
                else if (*line == '\n')
                    ++line;
            }
            tabInLine = false;
            breaks =
                line - block < 64 ? breaks & BitsFrom(static_cast<std::size_t>(line - block)) : 0;
        }
        if (line - block < 64)
            tabInLine |= (marks.tabs & BitsFrom(line > block ? line - block : 0)) != 0;
    }
    if (line < end)
        takeLine(std::string_view(line, static_cast<std::size_t>(end - line)), false, tabInLine,
                 rows);
}

void RowSplitter::feed(std::string_view piece, const Sink& sink) {
    EachRow rows{sink};
    feedLines(piece, rows);
}

void RowSplitter::feedStretches(std::string_view piece, const Sink& sink) {
    Stretches stretches(sink);
    feedLines(piece, stretches);
    stretches.flush();
}

void RowSplitter::finish(const Sink& sink) {
    EachRow rows{sink};
    if (!pending_.empty())
        emitLine(pending_, false, rows);
    pending_.clear();
    continuing_ = false;
    afterCR_ = false;
}

std::vector<TextRow> TextToRows(std::string_view text) {
    std::vector<TextRow> rows;
    RowSplitter splitter;
    RowSplitter::Sink sink = [&](std::string_view row, bool continuation) {
        rows.push_back(TextRow{std::string(row), continuation});
    };
    splitter.feed(text, sink);
    splitter.finish(sink);
    return rows;
}

std::vector<TextRow> BytesToRows(std::string_view bytes) {
    return TextToRows(DecodeText(bytes));
}

std::string TextForCounting(const std::vector<TextRow>& rows) {
    std::size_t size = 0;
    for (const TextRow& row : rows)
        size += row.text.size() + 2;
    std::string text;
    text.reserve(size);
    for (const TextRow& row : rows) {
        text += row.text;
        text += "\r\n";
    }
    return text;
}

bool IsBlankText(std::string_view text) noexcept {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) > 0x20; });
}

} // namespace lexiquant
