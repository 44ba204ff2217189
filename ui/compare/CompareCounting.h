// The Compare window's counts, made on the worker thread by the engine that lexiquant-count's
// --by-text and --keywords use, so that the window's tables are the counter's: the word totals of
// the texts, the texts side by side, the keywords, and the tables saved as the counter's CSV.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/compare/by_text_count.h"
#include "analysis/compare/keyword_count.h"
#include "analysis/compare/keyword_selection.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/text/text_snapshot.h"
#include "analysis/words/word_count.h"
#include "ui/compare/CompareSource.h"

namespace lexiquant {
class OperationProgress;
class WordCollator;
} // namespace lexiquant

/// A text to count: the editor's text as taken, or a file (a text, a document or a partial
/// count) read where it lies.
struct TextToCount {
    std::string path; ///< empty for the editor's text
    lexiquant::TextSnapshot editorText;

    static TextToCount Editor(lexiquant::TextSnapshot text) { return {{}, std::move(text)}; }
    static TextToCount File(std::string path) { return {std::move(path), {}}; }
    bool isEditorText() const noexcept { return path.empty(); }
};

/// One text counted alone under the choices: its words, or its phrases.
struct TextCount {
    std::optional<lexiquant::WordCounter> words;
    std::optional<lexiquant::PhraseCounter> phrases;
    /// Its words (phrases), every one counted.
    std::int64_t total() const noexcept;
};

/// Counts one text under `choices`, as lexiquant-count counts a file: the editor's text as
/// taken; a file that starts "lexiquant-count counts" as the partial count it is,
/// which must have been made with the same phrase length and word forms; any other file as a
/// text or document, read as Open File reads it (reporting to `progress`, which it may be
/// cancelled through). Throws the file's error naming it, Error `Cannot compare "PATH". Line N:
/// ...` for a partial count that does not fit, OperationCancelled after a cancel.
TextCount CountText(const TextToCount& text, const CountChoices& choices,
                    lexiquant::OperationProgress& progress);

/// Appends to `totals` the word (or phrase) total of each text in turn under `choices`, so that
/// after an error or a cancel it holds those of the texts before. Throws the file's error
/// naming it, OperationCancelled after a cancel.
void CountTextTotals(const std::vector<TextToCount>& texts, const CountChoices& choices,
                     lexiquant::OperationProgress& progress, std::vector<std::int64_t>& totals);

/// Counts at least two texts side by side under `choices`, as `lexiquant-count --by-text`
/// counts them, the figures written with ".". Throws the errors of CountText, NoTextError when
/// no text holds a word, OperationCancelled after a cancel.
lexiquant::ByTextResult CountSideBySide(const std::vector<TextToCount>& texts,
                                        const CountChoices& choices,
                                        const lexiquant::WordCollator& collator,
                                        lexiquant::OperationProgress& progress);

/// The keywords of the `target` texts against the `reference` texts, as `lexiquant-count
/// --keywords` finds them, the figures written with ".". Throws as CountSideBySide, and
/// NoWordsError when the target or the reference holds no word.
lexiquant::KeywordTable
FindKeywordsOf(const std::vector<TextToCount>& target, const std::vector<TextToCount>& reference,
               const CountChoices& choices, const lexiquant::KeywordOptions& options,
               const lexiquant::WordCollator& collator, lexiquant::OperationProgress& progress);

/// Writes the table as `lexiquant-count --by-text` writes its CSV, `names` heading the texts'
/// columns. Throws FileError as Save results does.
void SaveByTextCsv(const std::string& path, const std::vector<std::string>& names,
                   const lexiquant::ByTextResult& result);

/// Writes the keywords as `lexiquant-count --keywords` writes its CSV. Throws FileError as Save
/// results does.
void SaveKeywordsCsv(const std::string& path, const lexiquant::KeywordTable& table);
