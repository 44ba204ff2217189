// The document module's entry point: the readers behind a table of functions that let no
// exception cross into the program that loaded them.
#include "analysis/documents/document_error.h"
#include "analysis/documents/document_module.h"
#include "analysis/documents/web_fetch.h"
#include "platform/messages.h"
#include "platform/operation_progress.h"

namespace {

using lexiquant::detail::DocumentModuleTable;

// Turns each way a read can end into an outcome and a string, which ReadDocumentTextOnDemand turns
// back into a return or a throw on the program's side.
DocumentModuleTable::Read ReadInModule(lexiquant::DocumentFormat format,
                                       const lexiquant::DocumentInput& input) {
    try {
        return {DocumentModuleTable::Outcome::Done, lexiquant::ReadDocumentText(format, input)};
    } catch (const lexiquant::OperationCancelled&) {
        return {DocumentModuleTable::Outcome::Cancelled, {}};
    } catch (const lexiquant::DocumentError& error) {
        // Passes the bare problem, not what(): the program builds a new DocumentError from it, and
        // that adds "The document" again. This handler must stay ahead of the std::exception one,
        // which would lose the distinction.
        return {DocumentModuleTable::Outcome::DocumentFailed, error.problem()};
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as the document's problem, phrased to follow its name.
        return {DocumentModuleTable::Outcome::DocumentFailed,
                lexiquant::Translate("DocumentErrors",
                                     "is too large to be read in the memory there is")};
    } catch (const std::exception& error) {
        return {DocumentModuleTable::Outcome::Failed, error.what()};
    }
}

DocumentModuleTable::Fetch FetchInModule(const std::string& address,
                                         const lexiquant::ReadProgress& progress) {
    using Outcome = DocumentModuleTable::Outcome;
    try {
        return {Outcome::Done, lexiquant::FetchAddress(address, progress), {}};
    } catch (const lexiquant::OperationCancelled&) {
        return {Outcome::Cancelled, {}, {}};
    } catch (const std::bad_alloc&) {
        // Unlike a read, a fetch has no document to blame, so the whole message, address included,
        // is made here and reported as Failed.
        return {
            Outcome::Failed,
            {},
            lexiquant::FormatMessage(
                lexiquant::Translate("DocumentErrors", "Cannot open %1: %2"),
                {address, lexiquant::Translate("DocumentErrors", "there is not enough memory")})};
    } catch (const std::exception& error) {
        return {Outcome::Failed, {}, error.what()};
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) const DocumentModuleTable*
lexiquant_document_module() {
    // The values follow the field order of DocumentModuleTable. The loader compares this version
    // with its own and refuses a table that differs. Being static, the table outlives the call
    // that returns its address.
    static const DocumentModuleTable table{DocumentModuleTable::kVersion, &ReadInModule,
                                           &lexiquant::ZipArchiveFormat, &FetchInModule,
                                           &lexiquant::SetMessageTranslator};
    return &table;
}
