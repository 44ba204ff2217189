#include "analysis/documents/document_module.h"

#include <dlfcn.h>
#include <mutex>

#include "analysis/documents/document_error.h"
#include "platform/messages.h"
#include "platform/operation_progress.h"
#include "platform/program_files.h"

namespace lexiquant {

namespace {

/// Where the module lies: its path from the folder of the running program, the same in the
/// build (build/bin and build/lib/...) as once installed (/usr/bin and /usr/lib/...).
std::string ModulePath() {
    return ProgramFilePath("LEXIQUANT_DOCUMENT_MODULE", LEXIQUANT_DOCUMENT_MODULE_FROM_BIN);
}

const detail::DocumentModuleTable& Module() {
    static const detail::DocumentModuleTable* table = nullptr;
    static std::string failure;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        const std::string path = ModulePath();
        // Kept loaded until the program ends: its functions may be in use on any thread.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure = why ? why : path;
            return;
        }
        using Entry = const detail::DocumentModuleTable* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, "lexiquant_document_module"));
        table = entry ? entry() : nullptr;
        if (!table || table->version != detail::DocumentModuleTable::kVersion) {
            failure = FormatMessage(
                Translate("DocumentErrors", "%1 is not this program's document module"), {path});
            table = nullptr;
        }
    });
    if (!table)
        throw Error(FormatMessage(
            Translate("DocumentErrors", "The document readers cannot be loaded (%1)"), {failure}));
    // Its messages are made in the module, with its own copy of the lookup: it gets the
    // program's, installed by now.
    table->setMessageTranslator(InstalledMessageTranslator());
    return *table;
}

} // namespace

std::string ReadDocumentTextOnDemand(DocumentFormat format, const DocumentInput& input) {
    detail::DocumentModuleTable::Read read = Module().readDocument(format, input);
    switch (read.outcome) {
    case detail::DocumentModuleTable::Outcome::Done:
        return std::move(read.text);
    case detail::DocumentModuleTable::Outcome::Cancelled:
        throw OperationCancelled();
    case detail::DocumentModuleTable::Outcome::DocumentFailed:
        throw DocumentError(std::move(read.text));
    case detail::DocumentModuleTable::Outcome::Failed:
        break;
    }
    throw Error(read.text);
}

DocumentFormat ZipArchiveFormatOnDemand(std::string_view bytes) {
    return Module().zipArchiveFormat(bytes);
}

FetchedPage FetchAddressOnDemand(const std::string& address, const ReadProgress& progress) {
    detail::DocumentModuleTable::Fetch fetch = Module().fetchAddress(address, progress);
    switch (fetch.outcome) {
    case detail::DocumentModuleTable::Outcome::Done:
        return std::move(fetch.page);
    case detail::DocumentModuleTable::Outcome::Cancelled:
        throw OperationCancelled();
    case detail::DocumentModuleTable::Outcome::DocumentFailed:
    case detail::DocumentModuleTable::Outcome::Failed:
        break;
    }
    throw Error(fetch.message);
}

} // namespace lexiquant
