// CountPhrases against a plain reference: the words and breaks found character by character with
// ICU, every run of N words without a break counted under its words' collation keys, the filter
// applied and the phrases ordered by their texts' keys. Besides: the counts add up to the total,
// every row's words are words of the text, the rows stand in order, and feeding stretches of
// rows joined by line breaks counts as feeding the rows one by one.
#include <unicode/uchar.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/phrases/phrase_count.h"
#include "analysis/text/editor_text.h"
#include "analysis/words/filter_list.h"
#include "fuzz/fuzz_support.h"
#include "platform/collation.h"

using namespace lexiquant;

namespace {

bool IsBreak(UChar32 c) {
    return c >= 0 && (u_hasBinaryProperty(c, UCHAR_S_TERM) || c == ';' || c == ':' || c == 0xFF1B ||
                      c == 0xFF1A);
}

struct Word {
    std::string_view text;
    bool breakBefore; ///< a phrase break stands between this word and the one before
};

/// The words of the rows in order, each with whether a break comes before it.
std::vector<Word> WordsOf(const std::vector<TextRow>& rows) {
    std::vector<Word> words;
    bool broken = true;
    for (const TextRow& row : rows) {
        if (!row.continuation)
            broken = true;
        std::string_view text = row.text;
        std::size_t start = 0;
        bool inWord = false;
        for (std::size_t i = 0; i <= text.size();) {
            auto [c, length] = i < text.size() ? fuzz::CharacterAt(text, i)
                                               : std::pair<UChar32, std::size_t>{-1, 1};
            const bool word = i < text.size() && fuzz::IsWordCharacter(c);
            if (word && !inWord)
                start = i;
            if (!word && inWord) {
                words.push_back(Word{text.substr(start, i - start), broken});
                broken = false;
            }
            if (!word && IsBreak(c))
                broken = true;
            inWord = word;
            i += length;
        }
    }
    return words;
}

struct Phrase {
    std::size_t first; ///< the index of its first occurrence
    std::string text;
    std::int64_t count = 0;
};

/// The rows CountPhrases must give, found the plain way, and the totals.
CountResult Reference(const std::vector<Word>& words, int n, const FilterList& filter,
                      const WordCollator& collator, std::string_view separator) {
    std::map<std::vector<std::string>, Phrase> phrases;
    std::int64_t total = 0;
    for (std::size_t i = 0; i + n <= words.size(); ++i) {
        bool broken = false;
        for (int k = 1; k < n; ++k)
            broken |= words[i + k].breakBefore;
        if (broken)
            continue;
        std::vector<std::string> keys;
        std::string text;
        for (int k = 0; k < n; ++k) {
            keys.push_back(collator.wordKey(words[i + k].text));
            text += (k ? " " : "") + std::string(words[i + k].text);
        }
        Phrase& phrase = phrases[keys];
        if (phrase.count++ == 0) {
            phrase.first = i;
            phrase.text = text;
        }
        ++total;
    }
    std::set<std::string> hidden;
    for (const std::string& entry : filter)
        if (!entry.empty())
            hidden.insert(collator.wordKey(entry));

    std::vector<std::tuple<std::string, std::size_t, const Phrase*>> shown;
    for (const auto& [keys, phrase] : phrases) {
        bool hide = hidden.count(collator.wordKey(phrase.text)) != 0;
        for (const std::string& key : keys)
            hide |= hidden.count(key) != 0;
        if (!hide)
            shown.emplace_back(collator.wordKey(phrase.text), phrase.first, &phrase);
    }
    std::sort(shown.begin(), shown.end());
    CountResult result;
    result.totals.totalWords = total;
    result.totals.uniqueWords = static_cast<std::int64_t>(phrases.size());
    for (const auto& [key, first, phrase] : shown)
        result.rows.push_back(ResultRow{phrase->text, std::to_string(phrase->count),
                                        PercentageText(phrase->count, total, separator)});
    return result;
}

/// The rows fed as the counter of lexiquant-count feeds them: runs of rows that start a line
/// joined by line breaks into one stretch, a continuation row opening a new stretch.
CountResult CountInStretches(const std::vector<TextRow>& rows, int n, std::uint64_t seed,
                             const FilterList& filter, const WordCollator& collator,
                             std::string_view separator) {
    static constexpr std::string_view kBreaks[] = {"\r\n", "\n", "\r"};
    PhraseCounter counter(n);
    fuzz::PieceSizes sizes(seed >> 16);
    for (std::size_t i = 0; i < rows.size();) {
        std::string stretch = rows[i].text;
        const bool continuation = rows[i].continuation;
        std::size_t end = i + 1;
        for (std::size_t wanted = sizes.next();
             end < rows.size() && end - i < wanted && !rows[end].continuation; ++end)
            (stretch += kBreaks[(seed >> 8 ^ end) % 3]) += rows[end].text;
        counter.addText(stretch, continuation);
        i = end;
    }
    return counter.finish(filter, collator, separator);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::CountingInput input = fuzz::TakeCountingInput(data, size);
    const std::uint64_t seed = input.seed;
    const WordCollator& collator = input.collator;
    const std::string_view separator = input.separator;
    const int n = 2 + static_cast<int>((seed >> 9) % (kMaxPhraseLength - 1));
    const FilterList filter = (seed & 0x800) ? input.filter : FilterList{};
    const std::vector<TextRow> rows = TextToRows(input.text());

    CountResult result;
    try {
        result = CountPhrases(rows, n, filter, collator, separator);
    } catch (const NoTextError&) {
        FUZZ_CHECK(IsBlankText(TextForCounting(rows)));
        return 0;
    }
    FUZZ_CHECK(!IsBlankText(TextForCounting(rows)));

    const std::vector<Word> words = WordsOf(rows);
    const CountResult expected = Reference(words, n, filter, collator, separator);
    FUZZ_CHECK(result.totals == expected.totals);
    FUZZ_CHECK(result.rows == expected.rows);

    // Without a filter every phrase has its row: the counts add up to the total.
    if (filter.empty()) {
        std::int64_t sum = 0;
        for (const ResultRow& row : result.rows)
            sum += std::stoll(row.count);
        FUZZ_CHECK(sum == result.totals.totalWords);
        FUZZ_CHECK(static_cast<std::int64_t>(result.rows.size()) == result.totals.uniqueWords);
    }
    std::set<std::string_view> known;
    for (const Word& word : words)
        known.insert(word.text);
    for (const ResultRow& row : result.rows) {
        std::size_t parts = 0;
        for (std::size_t start = 0;;) {
            const std::size_t blank = row.word.find(' ', start);
            const std::string_view part = std::string_view(row.word).substr(
                start, blank == std::string::npos ? std::string::npos : blank - start);
            FUZZ_CHECK(known.count(part));
            ++parts;
            if (blank == std::string::npos)
                break;
            start = blank + 1;
        }
        FUZZ_CHECK(parts == static_cast<std::size_t>(n));
    }
    for (std::size_t i = 0; i + 1 < result.rows.size(); ++i)
        FUZZ_CHECK(collator.compare(result.rows[i].word, result.rows[i + 1].word) <= 0);

    const CountResult stretched = CountInStretches(rows, n, seed, filter, collator, separator);
    FUZZ_CHECK(stretched.rows == result.rows && stretched.totals == result.totals);
    return 0;
}
