// What the Compare window takes from the main window: the editor's text, the choices that say
// what a word is and what the counts show, and Show in context in the editor's text.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "analysis/forms/word_forms.h"
#include "analysis/text/text_snapshot.h"
#include "analysis/words/result_row.h"

/// The main window's choices as a count takes them: word forms, phrase length, filter list.
struct CountChoices {
    lexiquant::WordForms forms;
    int phraseLength = 1; ///< 1 counts words, 2 to 5 phrases of that many words
    lexiquant::FilterList filter;
};

/// A row to show in context: its text as the table shows it, the words it stands for under
/// the choices it was counted with, and the editor's text that the count counted (its size and
/// fingerprint tell whether the editor's text has changed since).
struct ContextRequest {
    QString rowText;
    std::string countedText; ///< the row's word or phrase as the count gave it
    lexiquant::WordForms forms;
    std::int64_t expected = 0;      ///< its count in the editor's text, when that was counted
    bool editorTextCounted = false; ///< the editor's text was one of the texts counted
    std::uint64_t countedBytes = 0;
    std::uint64_t countedFingerprint = 0;
};

struct CompareSource {
    std::function<lexiquant::TextSnapshot()> editorText;
    std::function<CountChoices()> choices;
    std::function<void(const ContextRequest&)> showInContext;
};
