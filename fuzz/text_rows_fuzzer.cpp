// Loading bytes into the editor's rows: no row is wider than 80 characters, the rows of a line
// joined give the line (tabs as four spaces), a row breaks only where the wrap rule allows, and
// RowSplitter fed in random pieces gives the rows of TextToRows.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "analysis/text/editor_text.h"
#include "fuzz/fuzz_support.h"
#include "platform/text_decoding.h"

using namespace lexiquant;

namespace {

/// The lines of a text: CR LF, CR and LF each end a line; a break at the very end adds none.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\t') {
            line += "    ";
        } else {
            line += c;
        }
    }
    if (!text.empty() && text.back() != '\r' && text.back() != '\n')
        lines.push_back(line);
    return lines;
}

/// The first `n` characters of UTF-8 `text` (all of it when shorter).
std::string_view FirstCharacters(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == n)
            break;
    }
    return text.substr(0, i);
}

/// A row that the line goes on after: either 80 characters with no blank among the first 79,
/// or it ends with the last blank among the first 79 characters of the rest of the line.
void CheckBreak(std::string_view row, std::string_view restAfterRow) {
    std::size_t chars = fuzz::CharacterCount(row);
    FUZZ_CHECK(chars + fuzz::CharacterCount(restAfterRow) > kRightMargin);
    if (!row.empty() && row.back() == ' ' &&
        FirstCharacters(row, kRightMargin - 1).size() == row.size()) {
        // No later blank among the first 79 characters of the rest.
        std::string_view window = FirstCharacters(restAfterRow, kRightMargin - 1 - chars);
        FUZZ_CHECK(!fuzz::Contains(window, ' '));
    } else {
        FUZZ_CHECK(chars == kRightMargin);
        FUZZ_CHECK(!fuzz::Contains(FirstCharacters(row, kRightMargin - 1), ' '));
    }
}

void CheckRows(std::string_view text, const std::vector<TextRow>& rows) {
    const std::vector<std::string> lines = LinesOf(text);
    std::size_t r = 0;
    for (const std::string& line : lines) {
        FUZZ_CHECK(r < rows.size());
        FUZZ_CHECK(!rows[r].continuation);
        std::string joined;
        for (bool first = true; r < rows.size() && (first || rows[r].continuation); ++r) {
            const std::string& row = rows[r].text;
            FUZZ_CHECK(fuzz::CharacterCount(row) <= kRightMargin);
            FUZZ_CHECK(first || !row.empty());
            FUZZ_CHECK(!fuzz::Contains(row, '\r') && !fuzz::Contains(row, '\n'));
            FUZZ_CHECK(!fuzz::Contains(row, '\t'));
            joined += row;
            FUZZ_CHECK(line.compare(0, joined.size(), joined) == 0);
            if (r + 1 < rows.size() && rows[r + 1].continuation)
                CheckBreak(row, std::string_view(line).substr(joined.size()));
            first = false;
        }
        FUZZ_CHECK(joined == line);
    }
    FUZZ_CHECK(r == rows.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::uint64_t seed = provider.ConsumeIntegral<std::uint64_t>();
    const std::string bytes = provider.ConsumeRemainingBytesAsString();

    const std::string text = DecodeText(bytes);
    const std::vector<TextRow> rows = TextToRows(text);
    CheckRows(text, rows);
    FUZZ_CHECK(BytesToRows(bytes) == rows);

    // The same rows from pieces of whole characters, as the counter feeds decoded blocks.
    std::vector<TextRow> pieceRows;
    RowSplitter splitter;
    const RowSplitter::Sink sink = [&](std::string_view row, bool continuation) {
        pieceRows.push_back(TextRow{std::string(row), continuation});
    };
    fuzz::PieceSizes sizes(seed);
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t n = fuzz::WholeCharacterPiece(rest, sizes.next());
        splitter.feed(rest.substr(0, n), sink);
        rest.remove_prefix(n);
        if (seed & 0x100)
            splitter.feed({}, sink); // empty pieces change nothing
    }
    splitter.finish(sink);
    FUZZ_CHECK(pieceRows == rows);

    // The text for counting: every row followed by CR LF, and nothing else.
    std::string counting = TextForCounting(rows);
    std::vector<TextRow> again = TextToRows(counting);
    FUZZ_CHECK(again.size() == rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        FUZZ_CHECK(again[i].text == rows[i].text && !again[i].continuation);
    return 0;
}
