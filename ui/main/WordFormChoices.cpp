// The rules of the View menu's word choices.
#include "ui/main/WordFormChoices.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lexiquant {

namespace {

/// libstemmer's names whose readable names are not the name capitalised.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kOwnNames{{
    {"porter", "English (Porter)"},
}};

// Only a first byte from a to z changes, so the result does not depend on the locale: in "dutch",
// 'd' - 'a' + 'A' is 'D', giving "Dutch". An empty word comes back empty.
std::string Capitalised(std::string_view word) {
    std::string text(word);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

// Works on its own copy of the choices, so the caller can still compare the result with the set in
// force through SameWordForms before replacing it.
WordForms AfterChoice(WordForms forms, const WordFormChoice& choice) {
    switch (choice.item) {
    case WordFormItem::AsWritten:
        forms.keepApostrophesHyphens = false;
        forms.stemLanguage.clear();
        forms.lemmas.reset();
        break;
    case WordFormItem::KeepApostrophesHyphens:
        forms.keepApostrophesHyphens = !forms.keepApostrophesHyphens;
        break;
    case WordFormItem::Stems:
        // With "german" in use, picking "german" leaves no language, while picking "english"
        // replaces it in one step.
        forms.stemLanguage =
            forms.stemLanguage == choice.stemLanguage ? std::string() : choice.stemLanguage;
        break;
    case WordFormItem::LemmaList:
        // The list in use is tested first, so a list brought along while one is on is ignored:
        // changing lists takes two choices, one to drop the old and one to read the new.
        if (forms.lemmas)
            forms.lemmas.reset();
        else if (choice.lemmas)
            forms.lemmas = choice.lemmas;
        break;
    case WordFormItem::LeaveOutNumbers:
        forms.leaveOutNumbers = !forms.leaveOutNumbers;
        break;
    case WordFormItem::FilterPhraseEdges:
        forms.filterPhraseEdges = !forms.filterPhraseEdges;
        break;
    case WordFormItem::MatchCase:
        forms.matchCase = !forms.matchCase;
        break;
    }
    return forms;
}

// The lemma lists are compared by pointer, so the same file read twice counts as a change. A field
// added to WordForms must be compared here too, or the main window would take a change in it for
// none and return before counting again.
bool SameWordForms(const WordForms& a, const WordForms& b) noexcept {
    return a.keepApostrophesHyphens == b.keepApostrophesHyphens &&
           a.leaveOutNumbers == b.leaveOutNumbers && a.matchCase == b.matchCase &&
           a.stemLanguage == b.stemLanguage && a.lemmas == b.lemmas &&
           a.filterPhraseEdges == b.filterPhraseEdges;
}

WordFormChecks ChecksOf(const WordForms& forms) {
    WordFormChecks checks;
    checks.keepApostrophesHyphens = forms.keepApostrophesHyphens;
    checks.stems = !forms.stemLanguage.empty();
    checks.stemLanguage = forms.stemLanguage;
    checks.lemmaList = forms.lemmas != nullptr;
    // Derived from the three checks set above, so it has to follow them. Numbers, case and phrase
    // edges have no part in it.
    checks.asWritten = !checks.keepApostrophesHyphens && !checks.stems && !checks.lemmaList;
    checks.leaveOutNumbers = forms.leaveOutNumbers;
    checks.filterPhraseEdges = forms.filterPhraseEdges;
    checks.matchCase = forms.matchCase;
    return checks;
}

// The table is searched first, since "porter" would otherwise become plain "Porter". Only the
// first "_" splits a name: "a_b_c" would give "A (B_c)".
std::string ReadableStemLanguage(std::string_view name) {
    for (const auto& [own, readable] : kOwnNames)
        if (name == own)
            return std::string(readable);
    const std::size_t part = name.find('_');
    if (part == std::string_view::npos)
        return Capitalised(name);
    return Capitalised(name.substr(0, part)) + " (" + Capitalised(name.substr(part + 1)) + ")";
}

std::vector<std::string> StemLanguagesForMenu(std::vector<std::string> languages,
                                              const std::string& defaultLanguage) {
    // Sorting by the readable names puts "porter" right after "english", as "English (Porter)",
    // rather than among the names in P.
    const auto byName = [](const std::string& a, const std::string& b) {
        return ReadableStemLanguage(a) < ReadableStemLanguage(b);
    };
    const auto chosen = std::find(languages.begin(), languages.end(), defaultLanguage);
    if (chosen == languages.end()) {
        std::stable_sort(languages.begin(), languages.end(), byName);
        return languages;
    }
    // Moves the default language to the front and the ones before it back by one: danish, dutch,
    // english with english as default becomes english, danish, dutch. The sort then starts at the
    // second place, so the first stays put.
    std::rotate(languages.begin(), chosen, chosen + 1);
    std::stable_sort(languages.begin() + 1, languages.end(), byName);
    return languages;
}

} // namespace lexiquant
