/*
 * Fills a text store from a path: ReadInput either returns text to copy in, or none, in which case
 * the plain file is read straight from disk.
 */
#include "analysis/documents/document_loading.h"

#include "analysis/documents/document_input.h"
#include "platform/operation_progress.h"

namespace lexiquant {

namespace {

void FillStore(std::string& text, TextStore& into) {
    into.clear();
    StoreFiller filler(into);
    filler.take(text.data(), text.size());
    filler.finish();
}

} // namespace

void LoadIntoStore(const std::string& path, const std::string& name, TextStore& into,
                   OperationProgress& progress) {
    progress.enterStep("document");
    InputText input = ReadInput(path, name, std::nullopt, [&progress](double done) {
        progress.reportFraction(done);
        return !progress.cancelRequested();
    });
    if (!input.text) {
        ReadIntoStore(path, into, progress);
        return;
    }
    // Stopping here leaves `into` as it was, since FillStore is what empties it.
    progress.stopIfCancelled();
    progress.enterStep("rows");
    FillStore(*input.text, into);
    // FillStore does not look at `progress`, so a cancel during the copy is noticed here, with the
    // store already filled.
    progress.stopIfCancelled();
}

void LoadIntoStore(const std::string& path, const std::string& name, TextStore& into) {
    InputText input = ReadInput(path, name, std::nullopt);
    if (!input.text) {
        ReadIntoStore(path, into);
        return;
    }
    FillStore(*input.text, into);
}

} // namespace lexiquant
