/*
 * Converts the choices of word forms between three shapes: the WordForms a counter works with, the
 * plain CountedForms value that can be compared, and the text of a forms line. A lemma list goes
 * one way only: CountedFormsOf keeps just its hash, and WordFormsOf needs the caller to supply the
 * list again. FormsLineValue writes the choices in one fixed order, while ParseFormsLineValue
 * takes them in any order and refuses what it does not know.
 */
#include "output/partial_count_forms.h"

#include "analysis/forms/lemma_list.h"
#include "analysis/forms/stem_languages.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

// These spellings are part of the file format: the same constants serve writing and parsing. The
// first three are matched whole; the last two end in '=' and are matched as prefixes.
constexpr std::string_view kApostrophesHyphens = "apostrophes-hyphens";
constexpr std::string_view kNoNumbers = "no-numbers";
constexpr std::string_view kMatchCase = "match-case";
constexpr std::string_view kStem = "stem=";
constexpr std::string_view kLemmas = "lemmas=";

// Only lower-case digits pass, and an empty text fails, because an empty lemmasHash means that
// there is no lemma list.
bool IsHexDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

CountedForms CountedFormsOf(const WordForms& forms) {
    CountedForms counted;
    counted.keepApostrophesHyphens = forms.keepApostrophesHyphens;
    counted.leaveOutNumbers = forms.leaveOutNumbers;
    counted.matchCase = forms.matchCase;
    counted.stemLanguage = forms.stemLanguage;
    if (forms.lemmas)
        counted.lemmasHash = forms.lemmas->hash();
    return counted;
}

// The caller answers for `lemmas` being the list that lemmasHash names; nothing here compares the
// two.
WordForms WordFormsOf(const CountedForms& forms, std::shared_ptr<const LemmaList> lemmas) {
    WordForms word;
    word.keepApostrophesHyphens = forms.keepApostrophesHyphens;
    word.leaveOutNumbers = forms.leaveOutNumbers;
    word.matchCase = forms.matchCase;
    word.stemLanguage = forms.stemLanguage;
    word.lemmas = std::move(lemmas);
    return word;
}

std::string FormsLineValue(const CountedForms& forms) {
    std::string value;
    auto add = [&](std::string_view choice, std::string_view argument = {}) {
        if (!value.empty())
            value += ' ';
        value.append(choice).append(argument);
    };
    if (forms.keepApostrophesHyphens)
        add(kApostrophesHyphens);
    if (forms.leaveOutNumbers)
        add(kNoNumbers);
    if (forms.matchCase)
        add(kMatchCase);
    if (!forms.stemLanguage.empty())
        add(kStem, forms.stemLanguage);
    if (!forms.lemmasHash.empty())
        add(kLemmas, forms.lemmasHash);
    return value;
}

std::optional<CountedForms> ParseFormsLineValue(std::string_view value, std::string& why) {
    CountedForms forms;
    bool stem = false, lemmas = false;
    // `why` must come in empty, since once() takes its still being empty as success. For the three
    // plain choices the field itself serves as the `seen` flag.
    auto once = [&](bool& seen, std::string_view choice) {
        if (seen)
            why = FormatMessage(Translate("PartialCountErrors", "'%1' stands twice"), {choice});
        seen = true;
        return why.empty();
    };
    std::size_t start = 0;
    do {
        const std::size_t blank = value.find(' ', start);
        const std::string_view choice =
            value.substr(start, blank == std::string_view::npos ? blank : blank - start);
        // Going one past the end stops the loop, whereas a trailing blank yields one more, empty
        // choice, which is refused. For "match-case" (size 10) start becomes 11 and the loop ends;
        // with a blank after it the size is 11, so start == 11 goes round again.
        start = blank == std::string_view::npos ? value.size() + 1 : blank + 1;
        if (choice == kApostrophesHyphens) {
            if (!once(forms.keepApostrophesHyphens, choice))
                return std::nullopt;
        } else if (choice == kNoNumbers) {
            if (!once(forms.leaveOutNumbers, choice))
                return std::nullopt;
        } else if (choice == kMatchCase) {
            if (!once(forms.matchCase, choice))
                return std::nullopt;
        } else if (choice.starts_with(kStem)) {
            if (!once(stem, kStem))
                return std::nullopt;
            const std::string_view language = choice.substr(kStem.size());
            // libstemmer's own name, as written: no code, no other case.
            if (FindStemLanguage(language) != language) {
                why =
                    FormatMessage(Translate("PartialCountErrors", "no stems in '%1'"), {language});
                return std::nullopt;
            }
            forms.stemLanguage = language;
        } else if (choice.starts_with(kLemmas)) {
            if (!once(lemmas, kLemmas))
                return std::nullopt;
            forms.lemmasHash = choice.substr(kLemmas.size());
            if (!IsHexDigits(forms.lemmasHash)) {
                why = Translate("PartialCountErrors",
                                "the lemma list's hash is not hexadecimal digits");
                return std::nullopt;
            }
        } else {
            why = FormatMessage(Translate("PartialCountErrors", "'%1' is no choice of word forms"),
                                {choice});
            return std::nullopt;
        }
    } while (start <= value.size());
    // Forms that come back are never as written, and PartialCountReader relies on that to tell
    // from asWritten() whether the file has a forms line.
    if (forms.asWritten()) {
        why = Translate("PartialCountErrors", "no choice of word forms");
        return std::nullopt;
    }
    return forms;
}

std::string FormsDescription(const CountedForms& forms) {
    //: how a partial count counts its words: "it counts words as written", "... with stem=english"
    return forms.asWritten()
               ? Translate("PartialCountErrors", "as written")
               : FormatMessage(Translate("PartialCountErrors", "with %1"), {FormsLineValue(forms)});
}

} // namespace lexiquant
