// (being written)
#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"

namespace lexiquant {

std::string ReadHtmlText(const DocumentInput&) {
    throw DocumentError("cannot be read by this version of the program");
}

} // namespace lexiquant
