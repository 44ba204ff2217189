#include "ui/compare/CompareCounting.h"

#include <fstream>

#include "analysis/documents/document_loading.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/text/text_store.h"
#include "analysis/words/word_count.h"
#include "output/partial_count_reader.h"
#include "platform/errors.h"
#include "platform/operation_progress.h"

namespace {

constexpr std::string_view kCountsFirstLine = "lexiquant-count counts 1";

bool IsPartialCount(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    return std::getline(file, line) && line == kCountsFirstLine;
}

std::int64_t TotalOf(const lexiquant::TextSnapshot& text, const CountChoices& choices,
                     lexiquant::OperationProgress& progress) {
    if (choices.phraseLength > 1) {
        lexiquant::PhraseCounter counter(choices.phraseLength, choices.forms);
        text.forEachRow(
            [&](std::string_view row, bool continuation) { counter.addRow(row, continuation); });
        progress.stopIfCancelled();
        return counter.totalPhrases();
    }
    lexiquant::WordCounter counter(choices.forms);
    for (std::size_t chunk = 0; chunk < text.chunkCount(); ++chunk) {
        counter.addText(text.chunkText(chunk));
        if (chunk % 64 == 0)
            progress.stopIfCancelled();
    }
    return counter.totalWords();
}

} // namespace

void CountTextTotals(const std::vector<TextToCount>& texts, const CountChoices& choices,
                     lexiquant::OperationProgress& progress, std::vector<std::int64_t>& totals) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        progress.report(i, texts.size());
        progress.stopIfCancelled();
        const TextToCount& text = texts[i];
        if (text.isEditorText()) {
            totals.push_back(TotalOf(text.editorText, choices, progress));
            continue;
        }
        if (IsPartialCount(text.path)) {
            lexiquant::PartialCountReader reader(text.path);
            lexiquant::PartialCount count = reader.readEntries(choices.forms);
            totals.push_back(count.words ? count.words->totalWords()
                                         : count.phrases->totalPhrases());
            continue;
        }
        lexiquant::TextStore store;
        lexiquant::OperationProgress fileProgress;
        lexiquant::LoadIntoStore(text.path, text.path, store, fileProgress);
        totals.push_back(TotalOf(store.snapshot(), choices, progress));
    }
    progress.report(texts.size(), texts.size());
}

SideBySide CountSideBySide(const std::vector<TextToCount>&, const CountChoices&,
                           const lexiquant::WordCollator&, lexiquant::OperationProgress&) {
    throw lexiquant::Error("Comparing texts side by side is not built yet");
}

FoundKeywords FindKeywordsOf(const std::vector<TextToCount>&, const std::vector<TextToCount>&,
                             const CountChoices&, const lexiquant::KeywordOptions&,
                             const lexiquant::WordCollator&, lexiquant::OperationProgress&) {
    throw lexiquant::Error("Finding keywords is not built yet");
}

void SaveByTextCsv(const std::string&, const std::vector<std::string>&, const ByTextTable&) {
    throw lexiquant::Error("Saving the table is not built yet");
}

void SaveKeywordsCsv(const std::string&, const std::vector<lexiquant::Keyword>&) {
    throw lexiquant::Error("Saving the keywords is not built yet");
}
