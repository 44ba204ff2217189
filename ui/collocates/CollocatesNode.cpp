#include "ui/collocates/CollocatesNode.h"

#include "platform/collation.h"
#include "platform/operation_progress.h"

lexiquant::NodeSpans GatherSpans(const CollocatesNode& node,
                                 lexiquant::OperationProgress& progress) {
    // The worker's own collator: the window's may be replaced by a locale change meanwhile.
    const lexiquant::WordCollator collator(node.collation);
    return lexiquant::GatherNodeSpans(*node.occurrences, node.length, collator, node.forms,
                                      node.filter, progress);
}
