/*
 * Reads a partial count in one forward pass and throws an Error naming the file and the line when
 * something does not match the format. The constructor of PartialCountReader takes the header
 * through LineReader and stops before the first entry; readEntries goes on from there, so it can
 * succeed only once per reader. Between the two, a caller can look at the length and the word
 * forms and refuse the file with the right line number. ReadEntries fills either kind of counter
 * through the overloads of EntriesOf and AddEntry. IsPartialCountFile stands apart and looks only
 * at a file's first bytes.
 */
#include "output/partial_count_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "analysis/words/form_words.h"
#include "analysis/words/split_words.h"
#include "output/partial_count_writer.h"
#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/file_reader.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

/// Far more than the longest entry: five words of 80 characters of four bytes each.
constexpr std::size_t kLongestLine = std::size_t{1} << 16;

/// The lines of a partial count file, each without its line feed.
class LineReader {
public:
    LineReader(const std::string& path, std::string_view use)
        : file_(path, FifoOpen::WaitForWriter), use_(use) {}

    /// The next line; false at the end of the file.
    bool next(std::string_view& line) {
        // The view handed out points into buffer_, so it holds only until the next call, which may
        // move or replace those bytes. Each round looks for a line feed in what is buffered and,
        // failing that, drops the lines already used and reads another chunk behind the rest.
        for (;;) {
            const std::size_t lf = buffer_.find('\n', start_);
            if (lf != std::string::npos) {
                line = std::string_view(buffer_).substr(start_, lf - start_);
                start_ = lf + 1;
                ++number_;
                return true;
            }
            // Checked before reading more, this keeps the contents of buffer_ to at most 65536 +
            // 65536 = 131072 bytes, even for a file without line feeds.
            if (buffer_.size() - start_ > kLongestLine)
                fail(number_ + 1, Translate("PartialCountErrors", "a line is too long"));
            buffer_.erase(0, start_);
            start_ = 0;
            const std::size_t kept = buffer_.size();
            buffer_.resize(kept + kChunk);
            const std::size_t got = file_.read(buffer_.data() + kept, kChunk);
            buffer_.resize(kept + got);
            if (got == 0) {
                if (!buffer_.empty())
                    fail(number_ + 1,
                         Translate("PartialCountErrors", "the last line has no line feed"));
                return false;
            }
        }
    }

    /// Throws the error for a file that is not a whole partial count.
    [[noreturn]] void fail(std::size_t lineNumber, const std::string& what) const {
        const std::string path = AbsolutePath(file_.path());
        const std::string line = std::to_string(lineNumber);
        if (use_ == "merge")
            throw Error(
                FormatMessage(Translate("PartialCountErrors", "Cannot merge \"%1\". Line %2: %3"),
                              {path, line, what}));
        if (use_ == "compare")
            throw Error(
                FormatMessage(Translate("PartialCountErrors", "Cannot compare \"%1\". Line %2: %3"),
                              {path, line, what}));
        throw Error(FormatMessage(Translate("PartialCountErrors", "Cannot %1 \"%2\". Line %3: %4"),
                                  {use_, path, line, what}));
    }
    [[noreturn]] void fail(const std::string& what) const { fail(number_, what); }

    /// Reads a line that must be there.
    std::string_view expect() {
        std::string_view line;
        if (!next(line))
            fail(number_ + 1, Translate("PartialCountErrors", "the file ends too early"));
        return line;
    }

private:
    static constexpr std::size_t kChunk = std::size_t{1} << 16;
    InputFile file_;
    std::string use_;
    std::string buffer_;
    std::size_t start_ = 0;
    // Lines handed out so far, which is also the number of the last one; errors about a line not
    // yet handed out use number_ + 1.
    std::size_t number_ = 0;
};

/// A decimal number without sign or leading zero.
bool ParseNumber(std::string_view text, std::int64_t& value) {
    // "0" passes and "007" does not. A number followed by other characters fails on `end`, and one
    // too large for 64 bits on `error`. `value` may have been set even when the result is false,
    // as it is to 12 for "12x".
    if (text.empty() || (text.size() > 1 && text[0] == '0'))
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

/// The value of the header line "KEY VALUE".
std::string_view HeaderValue(LineReader& reader, std::string_view key) {
    const std::string_view line = reader.expect();
    // The size test comes first so that line[key.size()] exists; the blank required after the key
    // keeps "lengths 2" from passing for "length".
    if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ' ')
        reader.fail(FormatMessage(Translate("PartialCountErrors", "'%1 ...' expected"), {key}));
    return line.substr(key.size() + 1);
}

std::int64_t HeaderNumber(LineReader& reader, std::string_view key) {
    std::int64_t value = 0;
    if (!ParseNumber(HeaderValue(reader, key), value))
        reader.fail(FormatMessage(Translate("PartialCountErrors", "'%1' is not a number"), {key}));
    return value;
}

/// True when `text` is one whole word as the counter cuts words as written.
bool IsOneWord(std::string_view text) {
    // `whole` speaks of the last word seen, so it means something only together with words == 1: a
    // single word as long as the text is the text itself.
    std::size_t words = 0;
    bool whole = false;
    SplitWords(text, [&](std::string_view word) {
        ++words;
        whole = word.size() == text.size();
    });
    return words == 1 && whole;
}

/// True when `text` is one whole word as the counter cuts words under the choices of `forms`.
bool IsOneWord(std::string_view text, const WordForms& forms) {
    if (!forms.changesWordStream())
        return IsOneWord(text);
    std::size_t words = 0;
    bool whole = false;
    SplitFormWords(text, forms, [&](std::string_view word) {
        ++words;
        whole = word.size() == text.size();
    });
    return words == 1 && whole;
}

std::size_t EntriesOf(const WordCounter& counter) {
    return counter.distinctForms();
}
std::size_t EntriesOf(const PhraseCounter& counter) {
    return counter.distinctPhrases();
}
void AddEntry(WordCounter& counter, const std::string_view* words, std::int64_t count) {
    counter.addCounted(words[0], count);
}
void AddEntry(PhraseCounter& counter, const std::string_view* words, std::int64_t count) {
    counter.addCounted(words, count);
}

/// Reads the entry lines and the closing line into `counter`, which starts empty. `totalLine`:
/// the number of the header's total line.
template <class Counter>
void ReadEntries(LineReader& reader, int length, const WordForms& forms, bool sawText,
                 std::int64_t total, std::size_t totalLine, std::int64_t entries,
                 Counter& counter) {
    if (!sawText && entries > 0)
        reader.fail(Translate("PartialCountErrors", "entries of a text without words"));
    std::int64_t sum = 0;
    // The constructor has held `length` to 1 to kMaxPhraseLength, so the loop below stays within
    // this array.
    std::string_view words[kMaxPhraseLength];
    for (std::int64_t entry = 0; entry < entries; ++entry) {
        const std::string_view line = reader.expect();
        const std::size_t tab = line.find('\t');
        std::int64_t count = 0;
        if (tab == std::string_view::npos || !ParseNumber(line.substr(0, tab), count) || count == 0)
            reader.fail(Translate("PartialCountErrors",
                                  "a count of 1 or more, a tab and an entry expected"));
        std::string_view rest = line.substr(tab + 1);
        for (int k = 0; k < length; ++k) {
            // The last word takes all that is left, so a blank too many stays in it for IsOneWord
            // to judge. For length 2 and the entry "of the", blank is 2 and words[0] is "of"; rest
            // becomes "the", and blank is its size, 3, for words[1]. min() then stops
            // remove_prefix from going one past the end.
            const std::size_t blank = k + 1 < length ? rest.find(' ') : rest.size();
            words[k] = rest.substr(0, blank);
            if (blank == std::string_view::npos || !IsOneWord(words[k], forms))
                reader.fail(
                    length == 1
                        ? Translate("PartialCountErrors", "the entry is not one word")
                        : FormatMessage(Translate("PartialCountErrors",
                                                  "the entry is not %1 words joined by blanks"),
                                        {std::to_string(length)}));
            rest.remove_prefix(std::min(rest.size(), blank + 1));
        }
        // Adding an entry that is already there leaves the number of entries as it was, which is
        // how a duplicate shows.
        const std::size_t before = EntriesOf(counter);
        AddEntry(counter, words, count);
        if (EntriesOf(counter) == before)
            reader.fail(Translate("PartialCountErrors", "the entry stands twice"));
        // Tested by subtraction, since sum + count could overflow. The total is itself a 64-bit
        // number, so a sum beyond that range cannot equal it.
        if (count > std::numeric_limits<std::int64_t>::max() - sum)
            reader.fail(
                Translate("PartialCountErrors", "the counts add up to more than the total"));
        sum += count;
    }
    if (reader.expect() != "end")
        reader.fail(Translate("PartialCountErrors", "'end' expected after the entries"));
    std::string_view after;
    if (reader.next(after))
        reader.fail(Translate("PartialCountErrors", "lines follow 'end'"));
    if (sum != total)
        reader.fail(totalLine,
                    Translate("PartialCountErrors", "the counts do not add up to the total"));
    // "text yes" with "entries 0" is accepted, so the flag is passed on by itself and not inferred
    // from the entries.
    if (sawText)
        counter.markText();
}

} // namespace

struct PartialCountReader::State {
    State(const std::string& path, std::string_view use) : reader(path, use) {}
    LineReader reader;
    int phraseLength = 1;
    CountedForms forms;
    std::size_t formsLine = 3; ///< the forms line's number, or where it would stand
    bool sawText = false;
    std::int64_t total = 0;
    std::size_t totalLine = 0;
    std::int64_t entries = 0;
};

PartialCountReader::PartialCountReader(const std::string& path, std::string_view use)
    : state_(std::make_unique<State>(path, use)) {
    LineReader& reader = state_->reader;
    if (reader.expect() != kPartialCountVersionLine)
        reader.fail(
            FormatMessage(Translate("PartialCountErrors",
                                    "not a partial count of lexiquant-count ('%1' expected)"),
                          {kPartialCountVersionLine}));
    std::int64_t length = HeaderNumber(reader, "length");
    if (length < 1 || length > kMaxPhraseLength)
        reader.fail(FormatMessage(Translate("PartialCountErrors", "the length is not 1 to %1"),
                                  {std::to_string(kMaxPhraseLength)}));
    state_->phraseLength = static_cast<int>(length);
    // The forms line is optional, so this is either that line or already the text line.
    // ParseFormsLineValue copies what it keeps out of `line` before the next expect() makes the
    // view invalid.
    std::string_view line = reader.expect();
    if (line.starts_with("forms ")) {
        std::string why;
        std::optional<CountedForms> forms = ParseFormsLineValue(line.substr(6), why);
        if (!forms)
            reader.fail(why);
        state_->forms = std::move(*forms);
        line = reader.expect();
    }
    if (line != "text yes" && line != "text no")
        reader.fail(Translate("PartialCountErrors", "'text yes' or 'text no' expected"));
    state_->sawText = line == "text yes";
    state_->total = HeaderNumber(reader, "total");
    state_->totalLine = state_->formsLine + (state_->forms.asWritten() ? 1 : 2);
    state_->entries = HeaderNumber(reader, "entries");
}

// Defined here because destroying the unique_ptr needs the complete State. A reader that was moved
// from has a null state_, so its other methods must not be called.
PartialCountReader::PartialCountReader(PartialCountReader&&) noexcept = default;
PartialCountReader::~PartialCountReader() = default;

int PartialCountReader::phraseLength() const noexcept {
    return state_->phraseLength;
}

const CountedForms& PartialCountReader::forms() const noexcept {
    return state_->forms;
}

void PartialCountReader::refuseLength(const std::string& why) const {
    // The length is on the second line, right after the version line.
    state_->reader.fail(2, why);
}

void PartialCountReader::refuseForms(const std::string& why) const {
    state_->reader.fail(state_->formsLine, why);
}

// Exactly one of count.words and count.phrases is created and then filled in place; if a check
// fails, the half-filled count is destroyed as the Error leaves.
PartialCount PartialCountReader::readEntries(const WordForms& forms) {
    State& state = *state_;
    PartialCount count;
    count.phraseLength = state.phraseLength;
    // Taken from the header rather than from the `forms` argument, which carries no hash when its
    // lemma list is null.
    count.forms = state.forms;
    if (state.phraseLength == 1)
        ReadEntries(state.reader, 1, forms, state.sawText, state.total, state.totalLine,
                    state.entries, count.words.emplace(forms));
    else
        ReadEntries(state.reader, state.phraseLength, forms, state.sawText, state.total,
                    state.totalLine, state.entries,
                    count.phrases.emplace(state.phraseLength, forms));
    return count;
}

std::string LengthText(int length) {
    //: what a partial count counts: "it counts words, not phrases of 2 words"
    return length == 1 ? Translate("PartialCountErrors", "words")
                       : FormatMessage(Translate("PartialCountErrors", "phrases of %1 words"),
                                       {std::to_string(length)});
}

PartialCount ReadPartialCount(const std::string& path, int phraseLength) {
    PartialCountReader reader(path);
    // Refused on the header alone, before any entry is read. As no `use` is given above, the
    // messages say "Cannot merge".
    if (phraseLength && reader.phraseLength() != phraseLength)
        reader.refuseLength(
            FormatMessage(Translate("PartialCountErrors", "it counts %1, not %2"),
                          {LengthText(reader.phraseLength()), LengthText(phraseLength)}));
    return reader.readEntries(WordFormsOf(reader.forms(), nullptr));
}

bool IsPartialCountFile(const std::string& path) {
    constexpr std::string_view kPartialCountStart = "lexiquant-count counts";
    struct stat status {};
    // Only a regular file is opened here: opening a FIFO could block, and bytes read from it would
    // be gone for the real reader.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    try {
        InputFile file(path);
        char start[kPartialCountStart.size()];
        // A file shorter than these 22 bytes gives a shorter view, which cannot be equal.
        const std::size_t got = file.readAt(0, start, sizeof start);
        return std::string_view(start, got) == kPartialCountStart;
    } catch (const Error&) {
        return false;
    }
}

} // namespace lexiquant
