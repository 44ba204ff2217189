// The node of the Collocates tab, with what its count was made under, and the words around its
// listed occurrences read from their text on the worker thread: from them the engine ranks the
// collocates of any span and finds the occurrences whose span holds one.
#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

#include "analysis/collocates/collocate_tally.h"
#include "analysis/collocates/node_spans.h"
#include "analysis/context/listed_occurrences.h"
#include "analysis/forms/word_forms.h"
#include "analysis/words/result_row.h"

namespace lexiquant {
class OperationProgress;
}

/// The node whose collocates the tab shows, with what its count was made under.
struct CollocatesNode {
    QString shown; ///< the row's text as the results table shows it
    /// Its occurrences as the Context window lists them, with the text they were found in.
    std::shared_ptr<const lexiquant::ListedOccurrences> occurrences;
    std::size_t length = 1;       ///< its words: 1, or a phrase's 2 to 5
    lexiquant::WordForms forms;   ///< the count's word-form choices
    lexiquant::FilterList filter; ///< the count's filter list: no collocate is listed in it
    std::string collation;        ///< the ICU locale of the word comparison
};

/// The words around the node's occurrences, read from their text in one pass. Reports the share
/// read to `progress` and throws OperationCancelled after a cancel; throws Error as
/// GatherNodeSpans does.
lexiquant::NodeSpans GatherSpans(const CollocatesNode& node,
                                 lexiquant::OperationProgress& progress);
