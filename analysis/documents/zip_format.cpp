// (being written)
#include "analysis/documents/document_readers.h"

namespace lexiquant {

DocumentFormat ZipArchiveFormat(std::string_view) noexcept {
    return DocumentFormat::Text;
}

} // namespace lexiquant
