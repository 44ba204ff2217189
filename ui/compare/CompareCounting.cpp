/*
 * Turns each text, be it the editor's snapshot, a partial count or another file, into a TextCount,
 * and feeds these one at a time into a list of totals, a side-by-side counter or a keyword
 * counter. The phrase length in the choices decides whether words or phrases are counted, and the
 * merging code relies on every text having been counted with the same length and forms. Progress
 * runs as one part per text, and a cancel leaves these functions as an exception. The save
 * functions write a finished table and count nothing.
 */
#include "ui/compare/CompareCounting.h"

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <fstream>

#include "analysis/documents/document_loading.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/text/text_store.h"
#include "analysis/words/word_count.h"
#include "output/by_text_output.h"
#include "output/keywords_output.h"
#include "output/partial_count_forms.h"
#include "output/partial_count_reader.h"
#include "platform/errors.h"
#include "platform/file_writer.h"
#include "platform/operation_progress.h"

namespace {

/// Checks the cancel once this many chunks of a text have been counted.
constexpr std::size_t kChunksBetweenChecks = 64;

// Fills one of the two optionals: phrases when the length is above 1, words otherwise. The phrase
// branch goes row by row, since it must pass on whether a row continues the one before, and looks
// for a cancel every 64 * 512 = 32768 rows. The word branch goes chunk by chunk.
TextCount CountRows(const lexiquant::TextSnapshot& text, const CountChoices& choices,
                    lexiquant::OperationProgress& progress) {
    TextCount count;
    if (choices.phraseLength > 1) {
        count.phrases.emplace(choices.phraseLength, choices.forms);
        std::size_t rows = 0;
        text.forEachRow([&](std::string_view row, bool continuation) {
            count.phrases->addRow(row, continuation);
            if (++rows % (kChunksBetweenChecks * 512) == 0)
                progress.stopIfCancelled();
        });
        // A phrase never runs from one text into the next.
        count.phrases->breakPhrases();
    } else {
        count.words.emplace(choices.forms);
        for (std::size_t chunk = 0; chunk < text.chunkCount(); ++chunk) {
            count.words->addText(text.chunkText(chunk));
            // Chunk 0 passes this test too, so a text of 130 chunks reports at 0, 64 and 128.
            if (chunk % kChunksBetweenChecks == 0) {
                progress.report(chunk, text.chunkCount());
                progress.stopIfCancelled();
            }
        }
    }
    // Catches a cancel made after the last periodic check, or in a text too short to reach one.
    progress.stopIfCancelled();
    return count;
}

TextCount ReadPartialCount(const std::string& path, const CountChoices& choices) {
    lexiquant::PartialCountReader reader(path, "compare");
    // Length and forms are compared before the entries are read, so a file that does not fit is
    // refused early. Counts made under other choices could not be merged with the rest.
    if (reader.phraseLength() != choices.phraseLength)
        reader.refuseLength(
            //: Why a partial count cannot be compared: "it counts words, not phrases of 2 words"
            QCoreApplication::translate("CompareWindow", "it counts %1, not %2")
                .arg(QString::fromStdString(lexiquant::LengthText(reader.phraseLength())),
                     QString::fromStdString(lexiquant::LengthText(choices.phraseLength)))
                .toStdString());
    const lexiquant::CountedForms wanted = lexiquant::CountedFormsOf(choices.forms);
    if (reader.forms() != wanted)
        reader.refuseForms(
            QCoreApplication::translate("CompareWindow",
                                        "it counts words %1, but the View menu counts them %2")
                .arg(QString::fromStdString(lexiquant::FormsDescription(reader.forms())),
                     QString::fromStdString(lexiquant::FormsDescription(wanted)))
                .toStdString());
    lexiquant::PartialCount read = reader.readEntries(choices.forms);
    TextCount count;
    count.words = std::move(read.words);
    count.phrases = std::move(read.phrases);
    return count;
}

} // namespace

// Words are looked at first, then phrases; a TextCount holding neither gives 0.
std::int64_t TextCount::total() const noexcept {
    return words ? words->totalWords() : phrases ? phrases->totalPhrases() : 0;
}

TextCount CountText(const TextToCount& text, const CountChoices& choices,
                    lexiquant::OperationProgress& progress) {
    progress.stopIfCancelled();
    // The editor's text is recognised by its empty path, so it has to be dealt with before the
    // path is used below.
    if (text.isEditorText())
        return CountRows(text.editorText, choices, progress);
    const std::string shown = std::filesystem::absolute(text.path).string();
    if (lexiquant::IsPartialCountFile(text.path))
        return ReadPartialCount(shown, choices);
    // The store is local to this call, so the contents of many files do not pile up while they are
    // counted in turn.
    lexiquant::TextStore store;
    lexiquant::LoadIntoStore(text.path, shown, store, progress);
    return CountRows(store.snapshot(), choices, progress);
}

void CountTextTotals(const std::vector<TextToCount>& texts, const CountChoices& choices,
                     lexiquant::OperationProgress& progress, std::vector<std::int64_t>& totals) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        progress.enterPart(i, texts.size());
        // A total is appended once its text is wholly counted, which keeps the new totals in step
        // with the texts.
        totals.push_back(CountText(texts[i], choices, progress).total());
    }
    // Back to a single part, so that the fraction 1 stands for the whole operation and not for the
    // last text's share.
    progress.enterPart(0, 1);
    progress.reportFraction(1);
}

lexiquant::ByTextResult CountSideBySide(const std::vector<TextToCount>& texts,
                                        const CountChoices& choices,
                                        const lexiquant::WordCollator& collator,
                                        lexiquant::OperationProgress& progress) {
    lexiquant::ByTextCounter counter(choices.phraseLength, choices.forms);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        progress.enterPart(i, texts.size());
        // Each text's own count is let go once merged.
        TextCount count = CountText(texts[i], choices, progress);
        // An empty words optional is taken to mean that phrases is filled; dereferencing it rests
        // on CountText keeping to that.
        if (count.words)
            counter.addText(*count.words);
        else
            counter.addText(*count.phrases);
    }
    progress.enterPart(0, 1);
    progress.enterStep("rows");
    // The filter list is applied here, after all texts are merged; the counts of the single texts
    // are made without it.
    lexiquant::ByTextResult result = counter.finish(choices.filter, collator, ".");
    progress.stopIfCancelled();
    return result;
}

lexiquant::KeywordTable
FindKeywordsOf(const std::vector<TextToCount>& target, const std::vector<TextToCount>& reference,
               const CountChoices& choices, const lexiquant::KeywordOptions& options,
               const lexiquant::WordCollator& collator, lexiquant::OperationProgress& progress) {
    lexiquant::KeywordCounter counter(choices.phraseLength, choices.forms);
    // Both sides share one run of parts: with 2 target and 3 reference texts, the first reference
    // text is part 2 of 5.
    const std::size_t parts = target.size() + reference.size();
    std::size_t part = 0;
    for (const auto* side : {&target, &reference}) {
        for (const TextToCount& text : *side) {
            progress.enterPart(part++, parts);
            TextCount count = CountText(text, choices, progress);
            // The counters are moved into the keyword counter, so count must not be read again
            // after the branches below.
            const bool toTarget = side == &target;
            if (count.words)
                toTarget ? counter.addTarget(std::move(*count.words))
                         : counter.addReference(std::move(*count.words));
            else
                toTarget ? counter.addTarget(std::move(*count.phrases))
                         : counter.addReference(std::move(*count.phrases));
        }
    }
    progress.enterPart(0, 1);
    progress.enterStep("rows");
    lexiquant::KeywordTable table = counter.finish(choices.filter, collator, options, ".");
    progress.stopIfCancelled();
    return table;
}

void SaveByTextCsv(const std::string& path, const std::vector<std::string>& names,
                   const lexiquant::ByTextResult& result) {
    lexiquant::FileWriter writer(path);
    lexiquant::WriteByTextCsv(result, names, writer);
    // Closing here, and not leaving it to the destructor, ends the writing where a failure can
    // still be thrown to the caller.
    writer.close();
}

void SaveKeywordsCsv(const std::string& path, const lexiquant::KeywordTable& table) {
    lexiquant::FileWriter writer(path);
    lexiquant::WriteKeywordsCsv(table, writer);
    writer.close();
}
