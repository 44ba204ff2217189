// The collocates of a small text, both ways the program makes them: fed to a CollocateCounter
// file by file as lexiquant-count feeds its files, and from the Context window's listing of the
// node's occurrences in the editor's text. A tally written out as one line that QCOMPARE shows.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "analysis/collocates/collocate_counter.h"
#include "analysis/collocates/node_spans.h"
#include "analysis/context/listed_occurrences.h"
#include "analysis/context/occurrences.h"
#include "analysis/text/text_store.h"
#include "cli/text_pieces.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"

namespace lexiquant::test {

/// The tally of the node `node` (its words cut under `forms`) in the files `files`, each fed as
/// lexiquant-count feeds a file.
inline CollocateTally CounterTally(const std::vector<std::string>& files, const std::string& node,
                                   const CollocateSpan& span, const WordCollator& collator,
                                   const WordForms& forms = {}, const FilterList& filter = {}) {
    CollocateCounter counter(WordsOf(node, forms), collator, forms, span);
    for (const std::string& file : files) {
        CounterFiller<CollocateCounter> filler(counter);
        filler.take(file);
        filler.finish();
        counter.endFile();
    }
    return counter.finish(filter);
}

/// The text as the editor holds it after loading it, shared in a snapshot.
inline TextSnapshot EditorText(const std::string& text) {
    TextStore store;
    for (const TextRow& row : TextToRows(text))
        store.appendRow(row.text, row.continuation);
    return store.snapshot();
}

/// The spans of the node in the editor's text, from the Context window's listing.
inline NodeSpans WindowSpans(const std::string& text, const std::string& node,
                             const WordCollator& collator, const WordForms& forms = {},
                             const FilterList& filter = {}) {
    OperationProgress progress;
    const std::vector<std::string> words = WordsOf(node, forms);
    const ListedOccurrences listed = FindListedOccurrences(
        EditorText(text), words, collator, progress, 0, kDefaultContextWidth, forms);
    return GatherNodeSpans(listed, words.size(), collator, forms, filter, progress);
}

/// "word left/right fF" for each collocate, "; " between them, after "N n, node f: ".
inline QString Described(const CollocateTally& tally) {
    QString text = QString("N %1, node %2:").arg(tally.words).arg(tally.nodeFrequency);
    for (const Collocate& collocate : tally.collocates)
        text += QString(" %1 %2/%3 f%4;")
                    .arg(QString::fromStdString(collocate.word))
                    .arg(collocate.left)
                    .arg(collocate.right)
                    .arg(collocate.frequency);
    return text;
}

inline CollocateSpan Span(int left, int right, bool stopAtLineEnds = false) {
    CollocateSpan span;
    span.left = left;
    span.right = right;
    span.stopAtLineEnds = stopAtLineEnds;
    return span;
}

} // namespace lexiquant::test
