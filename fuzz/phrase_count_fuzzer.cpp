// CountPhrases against a plain reference: the words and breaks found character by character with
// ICU, every run of N words without a break counted under its words' collation keys, the filter
// applied and the phrases ordered by their texts' keys. Besides: the counts add up to the total,
// every row's words are words of the text, the rows stand in order, and feeding stretches of
// rows joined by line breaks counts as feeding the rows one by one. Under word-form choices
// drawn from the seed, the reference joins the words that one apostrophe or hyphen parts,
// leaves out the words of decimal digits (a phrase runs on across them, unless a break stands
// there) and keys words and phrases with the apostrophes and hyphens made one and case matched
// or not; the filter on the phrases' edges looks at their first and last words only. With
// stems, each phrase as written in one row, with its count.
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
    std::size_t row = 0;
};

/// The words of the rows in order, each with whether a break comes before it.
std::vector<Word> WordsOf(const std::vector<TextRow>& rows) {
    std::vector<Word> words;
    bool broken = true;
    std::size_t rowIndex = 0;
    for (const TextRow& row : rows) {
        ++rowIndex;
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
                words.push_back(Word{text.substr(start, i - start), broken, rowIndex});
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

/// The choices of the seed's bits 20 to 23.
WordForms FormsOf(std::uint64_t seed) {
    WordForms forms;
    forms.keepApostrophesHyphens = (seed >> 20) & 1;
    forms.leaveOutNumbers = (seed >> 21) & 1;
    forms.matchCase = (seed >> 22) & 1;
    forms.filterPhraseEdges = (seed >> 23) & 1;
    static const char* const kStemLanguages[] = {"english", "german", "turkish", "french"};
    if ((seed >> 24) & 1)
        forms.stemLanguage = kStemLanguages[(seed >> 25) % 4];
    return forms;
}

/// The words under the choices: two words of a row that one apostrophe or hyphen parts are one,
/// and a word of decimal digits is left out, the break before it then standing before the next.
std::vector<Word> FormWordsOf(const std::vector<Word>& written, const WordForms& forms) {
    std::vector<Word> words;
    for (const Word& word : written) {
        if (forms.keepApostrophesHyphens && !words.empty() && words.back().row == word.row) {
            Word& last = words.back();
            const char* gapStart = last.text.data() + last.text.size();
            const std::string_view gap(gapStart,
                                       static_cast<std::size_t>(word.text.data() - gapStart));
            const auto [c, length] = fuzz::CharacterAt(gap, 0);
            if (length == gap.size() &&
                (c == 0x27 || c == 0x2019 || c == 0x2D || c == 0x2010 || c == 0x2011)) {
                last.text = std::string_view(last.text.data(),
                                             last.text.size() + gap.size() + word.text.size());
                continue;
            }
        }
        words.push_back(word);
    }
    if (!forms.leaveOutNumbers)
        return words;
    std::vector<Word> kept;
    bool brokenBefore = false;
    for (const Word& word : words) {
        bool number = true;
        for (std::size_t i = 0; i < word.text.size() && number;) {
            const auto [c, length] = fuzz::CharacterAt(word.text, i);
            number = c >= 0 && u_charType(c) == U_DECIMAL_DIGIT_NUMBER;
            i += length;
        }
        brokenBefore |= word.breakBefore;
        if (number)
            continue;
        kept.push_back(word);
        kept.back().breakBefore = brokenBefore;
        brokenBefore = false;
    }
    return kept;
}

/// The key of a word, phrase or entry under the choices: U+2019 read as ', U+2010 and U+2011
/// as -.
std::string KeyOf(std::string_view text, const WordForms& forms, const WordCollator& collator) {
    if (!forms.anyFormChoice())
        return collator.wordKey(text);
    std::string unified;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = fuzz::CharacterAt(text, i);
        if (c == 0x2019)
            unified += '\'';
        else if (c == 0x2010 || c == 0x2011)
            unified += '-';
        else
            unified.append(text.substr(i, length));
        i += length;
    }
    return forms.matchCase ? collator.caseSensitiveKey(unified) : collator.wordKey(unified);
}

struct Phrase {
    std::size_t first; ///< the index of its first occurrence
    std::string text;
    std::int64_t count = 0;
};

using PhraseMap = std::map<std::vector<std::string>, Phrase>;

/// The rows CountPhrases must give without groups, found the plain way, and the totals;
/// `phrases` gets every phrase as written under its words' keys.
CountResult Reference(const std::vector<Word>& words, int n, const FilterList& filter,
                      const WordCollator& collator, std::string_view separator,
                      const WordForms& forms, PhraseMap& phrases) {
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
            keys.push_back(KeyOf(words[i + k].text, forms, collator));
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
            hidden.insert(KeyOf(entry, forms, collator));

    std::vector<std::tuple<std::string, std::size_t, const Phrase*>> shown;
    for (const auto& [keys, phrase] : phrases) {
        bool hide = hidden.count(KeyOf(phrase.text, forms, collator)) != 0;
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (!forms.filterPhraseEdges || k == 0 || k + 1 == keys.size())
                hide |= hidden.count(keys[k]) != 0;
        if (!hide)
            shown.emplace_back(KeyOf(phrase.text, forms, collator), phrase.first, &phrase);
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

/// With stems, whose groups the reference does not make: every written phrase in one row,
/// listed with its count or standing alone as the row, the counts adding up.
void CheckGroupedPhrases(const CountResult& result, PhraseMap& phrases, bool filtered,
                         const WordForms& forms, const WordCollator& collator) {
    std::map<std::vector<std::string>, bool> met;
    auto meet = [&](const std::string& text, std::int64_t count) {
        std::vector<std::string> keys;
        for (std::size_t start = 0;;) {
            const std::size_t blank = text.find(' ', start);
            keys.push_back(
                KeyOf(std::string_view(text).substr(start, blank - start), forms, collator));
            if (blank == std::string::npos)
                break;
            start = blank + 1;
        }
        const auto found = phrases.find(keys);
        FUZZ_CHECK(found != phrases.end() && !met[keys]);
        FUZZ_CHECK(found->second.text == text && found->second.count == count);
        met[keys] = true;
    };
    FUZZ_CHECK(result.writtenForms.size() == result.rows.size());
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const std::int64_t count = std::stoll(result.rows[i].count);
        sum += count;
        const std::vector<WrittenForm>& written = result.writtenForms[i];
        if (written.empty()) {
            meet(result.rows[i].word, count);
            continue;
        }
        FUZZ_CHECK(written.size() >= 2);
        std::int64_t formsSum = 0;
        bool shown = false;
        for (const WrittenForm& form : written) {
            meet(form.text, form.count);
            formsSum += form.count;
            shown |= form.text == result.rows[i].word;
        }
        FUZZ_CHECK(shown && formsSum == count);
    }
    if (!filtered) {
        FUZZ_CHECK(sum == result.totals.totalWords);
        FUZZ_CHECK(met.size() == phrases.size());
    }
}

/// The rows fed as the counter of lexiquant-count feeds them: runs of rows that start a line
/// joined by line breaks into one stretch, a continuation row opening a new stretch.
CountResult CountInStretches(const std::vector<TextRow>& rows, int n, std::uint64_t seed,
                             const FilterList& filter, const WordCollator& collator,
                             std::string_view separator, const WordForms& forms) {
    static constexpr std::string_view kBreaks[] = {"\r\n", "\n", "\r"};
    PhraseCounter counter(n, forms);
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
    const WordForms forms = FormsOf(seed);

    CountResult result;
    try {
        result = CountPhrases(rows, n, filter, collator, separator, forms);
    } catch (const NoTextError&) {
        FUZZ_CHECK(IsBlankText(TextForCounting(rows)));
        return 0;
    }
    FUZZ_CHECK(!IsBlankText(TextForCounting(rows)));

    const std::vector<Word> words = FormWordsOf(WordsOf(rows), forms);
    PhraseMap phrases;
    const CountResult expected = Reference(words, n, filter, collator, separator, forms, phrases);
    if (forms.groupsForms()) {
        FUZZ_CHECK(result.totals.totalWords == expected.totals.totalWords);
        FUZZ_CHECK(result.totals.uniqueWords <= expected.totals.uniqueWords);
        CheckGroupedPhrases(result, phrases, !filter.empty(), forms, collator);
    } else {
        FUZZ_CHECK(result.totals == expected.totals);
        FUZZ_CHECK(result.rows == expected.rows);
        FUZZ_CHECK(result.writtenForms.size() == (forms.anyFormChoice() ? result.rows.size() : 0));
    }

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
        FUZZ_CHECK(KeyOf(result.rows[i].word, forms, collator) <=
                   KeyOf(result.rows[i + 1].word, forms, collator));

    const CountResult stretched =
        CountInStretches(rows, n, seed, filter, collator, separator, forms);
    FUZZ_CHECK(stretched.rows == result.rows && stretched.totals == result.totals);
    return 0;
}
