// SplitWords and CountWords: the words are exactly the maximal runs of word characters; the
// rows' counts add up to the total with the hidden words, every row is a word met in the text,
// no row is empty, every percentage parses back to its share, the rows stand in strictly
// ascending word order, and unique >= rows. Counting row by row agrees with counting the text
// for counting, and both sorts keep their promises. Under word-form choices drawn from the
// seed, the same against words found the plain way: runs joined across one apostrophe or
// hyphen, words of decimal digits left out, keyed with the apostrophes and hyphens made one
// and letter case ignored or matched. With stems, whose groups the reference does not make:
// each written form in one row, listed with its count or standing alone, the counts adding up,
// the rows in order of their texts and the characters those of the words as written.
#include <unicode/uchar.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "analysis/text/editor_text.h"
#include "analysis/words/filter_list.h"
#include "analysis/words/form_words.h"
#include "analysis/words/result_ordering.h"
#include "analysis/words/split_words.h"
#include "analysis/words/word_count.h"
#include "fuzz/fuzz_support.h"
#include "platform/collation.h"

using namespace lexiquant;

namespace {

std::vector<std::string_view> ExpectedWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = fuzz::CharacterAt(text, i);
        const bool word = fuzz::IsWordCharacter(c);
        if (word && !inWord)
            start = i;
        if (!word && inWord)
            words.push_back(text.substr(start, i - start));
        inWord = word;
        i += length;
    }
    if (inWord)
        words.push_back(text.substr(start));
    return words;
}

bool IsApostropheOrHyphen(UChar32 c) {
    return c == 0x27 || c == 0x2019 || c == 0x2D || c == 0x2010 || c == 0x2011;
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

/// The words as written, joined where one apostrophe or hyphen is all that stands between two,
/// less those made only of decimal digits.
std::vector<std::string_view> ExpectedFormWords(std::string_view text,
                                                const std::vector<std::string_view>& written,
                                                const WordForms& forms) {
    std::vector<std::string_view> words;
    for (std::string_view word : written) {
        if (forms.keepApostrophesHyphens && !words.empty()) {
            const std::string_view last = words.back();
            const std::size_t gapStart =
                static_cast<std::size_t>(last.data() - text.data()) + last.size();
            const std::size_t gap = static_cast<std::size_t>(word.data() - text.data()) - gapStart;
            const auto [c, length] = fuzz::CharacterAt(text, gapStart);
            if (length == gap && IsApostropheOrHyphen(c)) {
                words.back() = text.substr(static_cast<std::size_t>(last.data() - text.data()),
                                           last.size() + gap + word.size());
                continue;
            }
        }
        words.push_back(word);
    }
    if (!forms.leaveOutNumbers)
        return words;
    std::vector<std::string_view> kept;
    for (std::string_view word : words) {
        bool number = true;
        for (std::size_t i = 0; i < word.size() && number;) {
            const auto [c, length] = fuzz::CharacterAt(word, i);
            number = c >= 0 && u_charType(c) == U_DECIMAL_DIGIT_NUMBER;
            i += length;
        }
        if (!number)
            kept.push_back(word);
    }
    return kept;
}

/// The key of a word or entry under the choices: U+2019 read as ', U+2010 and U+2011 as -.
std::string ExpectedKey(std::string_view text, const WordForms& forms,
                        const WordCollator& collator) {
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

void CheckSplit(std::string_view text, const std::vector<std::string_view>& expected) {
    std::vector<std::string_view> got;
    SplitWords(text, [&](std::string_view word) { got.push_back(word); });
    FUZZ_CHECK(got.size() == expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) // the very bytes of the text, not copies
        FUZZ_CHECK(got[i].data() == expected[i].data() && got[i].size() == expected[i].size());
    std::vector<std::string> copies = SplitWords(text);
    FUZZ_CHECK(std::equal(copies.begin(), copies.end(), expected.begin(), expected.end()));
}

void CheckFormSplit(std::string_view text, const WordForms& forms,
                    const std::vector<std::string_view>& expected) {
    std::vector<std::string_view> got;
    SplitFormWords(text, forms, [&](std::string_view word) { got.push_back(word); });
    FUZZ_CHECK(got.size() == expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        FUZZ_CHECK(got[i].data() == expected[i].data() && got[i].size() == expected[i].size());
}

std::int64_t ParseCount(const std::string& text) {
    FUZZ_CHECK(!text.empty() && text.size() <= 18);
    FUZZ_CHECK(text[0] != '0');
    std::int64_t value = 0;
    for (char c : text) {
        FUZZ_CHECK(c >= '0' && c <= '9');
        value = value * 10 + (c - '0');
    }
    return value;
}

/// "   33.33%": the share in hundredths, a half going up, right-aligned in eight characters.
void CheckPercentage(const std::string& text, std::int64_t count, std::int64_t total,
                     std::string_view separator) {
    FUZZ_CHECK(text.size() >= 4 + separator.size() && text.back() == '%');
    std::string_view number(text.data(), text.size() - 1);
    std::size_t blanks = number.find_first_not_of(' ');
    FUZZ_CHECK(blanks != std::string_view::npos);
    std::size_t characters = fuzz::CharacterCount(number);
    FUZZ_CHECK(characters >= 8 && (characters == 8 || blanks == 0));
    number.remove_prefix(blanks);
    std::size_t point = number.size() - 2 - separator.size();
    FUZZ_CHECK(number.substr(point, separator.size()) == separator);
    std::string digits(number.substr(0, point));
    digits += number.substr(point + separator.size());
    FUZZ_CHECK(digits.size() >= 3 && (digits.size() == 3 || digits[0] != '0'));
    __int128 hundredths = 0;
    for (char c : digits) {
        FUZZ_CHECK(c >= '0' && c <= '9');
        hundredths = hundredths * 10 + (c - '0');
    }
    // -total < 2 * (hundredths * total - 10000 * count) <= total
    __int128 twice = 2 * (hundredths * total - __int128{10000} * count);
    FUZZ_CHECK(-total < twice && twice <= total);
}

void CheckCount(std::string_view text, const std::vector<std::string_view>& words,
                const FilterList& filter, const WordCollator& collator, std::string_view separator,
                const WordForms& forms) {
    auto keyOf = [&](std::string_view word) {
        return forms.anyFormChoice() ? ExpectedKey(word, forms, collator) : collator.wordKey(word);
    };
    bool blank = std::none_of(text.begin(), text.end(),
                              [](char c) { return static_cast<unsigned char>(c) > 0x20; });
    FUZZ_CHECK(IsBlankText(text) == blank);
    CountResult result;
    try {
        result = CountWords(text, filter, collator, separator, forms);
        FUZZ_CHECK(!blank);
    } catch (const NoTextError&) {
        FUZZ_CHECK(blank);
        return;
    }

    // The same words merged by their keys, each led by the form met first.
    struct Word {
        std::string_view form;
        std::int64_t count = 0;
    };
    std::map<std::string, Word> byKey;
    for (std::string_view word : words) {
        Word& entry = byKey[keyOf(word)];
        if (entry.count++ == 0)
            entry.form = word;
    }
    std::map<std::string, bool> hidden;
    for (const std::string& entry : filter)
        if (!entry.empty())
            hidden[keyOf(entry)] = true;

    const std::int64_t total = result.totals.totalWords;
    FUZZ_CHECK(total == static_cast<std::int64_t>(words.size()));
    FUZZ_CHECK(result.totals.uniqueWords == static_cast<std::int64_t>(byKey.size()));
    FUZZ_CHECK(result.totals.uniqueWords >= static_cast<std::int64_t>(result.rows.size()));

    std::int64_t sum = 0;
    auto expected = byKey.begin();
    for (const ResultRow& row : result.rows) {
        FUZZ_CHECK(!row.word.empty());
        while (expected != byKey.end() && hidden.count(expected->first))
            sum += (expected++)->second.count;
        FUZZ_CHECK(expected != byKey.end());
        FUZZ_CHECK(row.word == expected->second.form);
        std::int64_t count = ParseCount(row.count);
        FUZZ_CHECK(count == expected->second.count);
        CheckPercentage(row.percentage, count, total, separator);
        sum += count;
        ++expected;
    }
    for (; expected != byKey.end(); ++expected) {
        FUZZ_CHECK(hidden.count(expected->first));
        sum += expected->second.count;
    }
    FUZZ_CHECK(sum == total);
    for (std::size_t i = 0; i + 1 < result.rows.size(); ++i)
        FUZZ_CHECK(keyOf(result.rows[i].word) < keyOf(result.rows[i + 1].word));
    // Without groups no row merges written forms.
    FUZZ_CHECK(result.writtenForms.size() == (forms.anyFormChoice() ? result.rows.size() : 0));
    for (const std::vector<WrittenForm>& written : result.writtenForms)
        FUZZ_CHECK(written.empty());

    // The two column orders.
    std::vector<ResultRow> byCount = result.rows;
    SortRowsByCount(byCount);
    FUZZ_CHECK(std::is_permutation(byCount.begin(), byCount.end(), result.rows.begin(),
                                   result.rows.end()));
    for (std::size_t i = 0; i + 1 < byCount.size(); ++i)
        FUZZ_CHECK(ParseCount(byCount[i].count) >= ParseCount(byCount[i + 1].count));
    std::vector<ResultRow> byWord = byCount;
    SortRowsByWord(byWord, collator);
    for (std::size_t i = 0; i + 1 < byWord.size(); ++i)
        FUZZ_CHECK(collator.compareCaseSensitive(byWord[i].word, byWord[i + 1].word) <= 0);
}

/// CountWords with stems: the rows are groups of the written forms that the reference finds.
void CheckGroupedCount(std::string_view text, const std::vector<std::string_view>& words,
                       const FilterList& filter, const WordCollator& collator,
                       std::string_view separator, const WordForms& forms) {
    CountResult result;
    try {
        result = CountWords(text, filter, collator, separator, forms);
    } catch (const NoTextError&) {
        FUZZ_CHECK(IsBlankText(text));
        return;
    }
    struct Written {
        std::string_view form;
        std::int64_t count = 0;
        bool met = false;
    };
    std::map<std::string, Written> byKey;
    __int128 characters = 0;
    for (std::string_view word : words) {
        Written& entry = byKey[ExpectedKey(word, forms, collator)];
        if (entry.count++ == 0)
            entry.form = word;
        characters += static_cast<__int128>(fuzz::CharacterCount(word));
    }
    FUZZ_CHECK(result.statistics.totalCharacters == characters);
    FUZZ_CHECK(result.totals.totalWords == static_cast<std::int64_t>(words.size()));
    FUZZ_CHECK(result.writtenForms.size() == result.rows.size());
    auto meet = [&](std::string_view form, std::int64_t count) {
        const auto found = byKey.find(ExpectedKey(form, forms, collator));
        FUZZ_CHECK(found != byKey.end() && !found->second.met);
        FUZZ_CHECK(found->second.form == form && found->second.count == count);
        found->second.met = true;
    };
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const ResultRow& row = result.rows[i];
        const std::int64_t count = ParseCount(row.count);
        CheckPercentage(row.percentage, count, result.totals.totalWords, separator);
        sum += count;
        const std::vector<WrittenForm>& written = result.writtenForms[i];
        if (written.empty()) {
            meet(row.word, count);
            continue;
        }
        FUZZ_CHECK(written.size() >= 2);
        std::int64_t formsSum = 0;
        bool shown = false;
        for (const WrittenForm& form : written) {
            meet(form.text, form.count);
            formsSum += form.count;
            shown |= form.text == row.word;
        }
        FUZZ_CHECK(shown && formsSum == count);
    }
    for (std::size_t i = 0; i + 1 < result.rows.size(); ++i)
        FUZZ_CHECK(ExpectedKey(result.rows[i].word, forms, collator) <=
                   ExpectedKey(result.rows[i + 1].word, forms, collator));
    if (filter.empty()) {
        FUZZ_CHECK(sum == result.totals.totalWords);
        FUZZ_CHECK(result.totals.uniqueWords == static_cast<std::int64_t>(result.rows.size()));
        for (const auto& [key, entry] : byKey)
            FUZZ_CHECK(entry.met);
    }
}

/// Counting the editor's rows one by one, as the counter does, gives the count of the text for
/// counting.
void CheckRowByRow(std::string_view decoded, const FilterList& filter, const WordCollator& collator,
                   std::string_view separator, const WordForms& forms) {
    std::vector<TextRow> rows = TextToRows(decoded);
    WordCounter counter(forms);
    for (const TextRow& row : rows)
        counter.addText(row.text);
    std::string counting = TextForCounting(rows);
    bool counted = false;
    CountResult whole;
    try {
        whole = CountWords(counting, filter, collator, separator, forms);
        counted = true;
    } catch (const NoTextError&) {
    }
    try {
        CountResult byRow = counter.finish(filter, collator, separator);
        FUZZ_CHECK(counted);
        FUZZ_CHECK(byRow.rows == whole.rows && byRow.totals == whole.totals);
        FUZZ_CHECK(byRow.statistics == whole.statistics);
    } catch (const NoTextError&) {
        FUZZ_CHECK(!counted);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::CountingInput input = fuzz::TakeCountingInput(data, size);
    const std::string_view text = input.text();
    const std::vector<std::string_view> written = ExpectedWords(text);
    CheckSplit(text, written);
    const WordForms forms = FormsOf(input.seed);
    const std::vector<std::string_view> words = ExpectedFormWords(text, written, forms);
    CheckFormSplit(text, forms, words);
    if (forms.groupsForms())
        CheckGroupedCount(text, words, input.filter, input.collator, input.separator, forms);
    else
        CheckCount(text, words, input.filter, input.collator, input.separator, forms);
    CheckRowByRow(input.decoded, input.filter, input.collator, input.separator, forms);
    return 0;
}
