// Which document format a zip archive is: what its type declaration names, its mimetype entry
// (OpenDocument, EPUB) or its [Content_Types].xml (Office Open XML).

#include "analysis/documents/document_readers.h"
#include "analysis/documents/zip_archive.h"

namespace lexiquant {

namespace {

/// A type declaration larger than this is none.
constexpr std::uint64_t kMaxMimetypeBytes = 4096;
constexpr std::uint64_t kMaxContentTypesBytes = 4 << 20;

} // namespace

DocumentFormat ZipArchiveFormat(std::string_view bytes) noexcept {
    try {
        ZipArchive archive(bytes);
        if (archive.contains("mimetype") && archive.declaredSize("mimetype") <= kMaxMimetypeBytes) {
            const DocumentFormat named = FormatOfMimetype(archive.read("mimetype"));
            if (named != DocumentFormat::Text)
                return named;
        }
        if (archive.contains("[Content_Types].xml") &&
            archive.declaredSize("[Content_Types].xml") <= kMaxContentTypesBytes)
            return FormatOfMimetype(archive.read("[Content_Types].xml"));
    } catch (...) {
        // An archive that cannot be read names no format; its reader will say what is wrong.
    }
    return DocumentFormat::Text;
}

} // namespace lexiquant
