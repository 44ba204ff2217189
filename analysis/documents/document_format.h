// Which reader a text to count gets: plain text, or one of the document formats whose readers
// find the text a reader of the document sees. Decided by a binary signature first (a PDF, a zip
// that names its format), then by the file name's extension; everything else is plain text.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace lexiquant {

enum class DocumentFormat { Text, Html, Pdf, Docx, Odt, Epub, Markdown };

/// The format's name as `--input-format` takes it: "text", "html", "pdf", "docx", "odt",
/// "epub", "markdown".
std::string_view FormatName(DocumentFormat format) noexcept;
/// The format of a name; nothing for a name that is none ("auto" is none either).
std::optional<DocumentFormat> FormatNamed(std::string_view name) noexcept;

/// What a file's first bytes say of it.
enum class Signature {
    None,
    Pdf, ///< "%PDF-" after blanks or a byte-order mark, if any
    Zip, ///< a zip archive's local header: its entries tell the format
};
/// `head`: the file's first bytes (a kilobyte is plenty).
Signature SignatureOf(std::string_view head) noexcept;

/// The format that a file name's extension (letter case ignored) stands for: .html .htm .xhtml,
/// .pdf, .docx, .odt, .epub, .md .markdown; Text for every other name.
DocumentFormat FormatByExtension(std::string_view path) noexcept;

/// The reader of a file: its signature first (for a zip, `zipFormat` looks into its entries and
/// names a format or Text when it names none), then its extension. `path` may be empty
/// (standard input), which is plain text unless its bytes have a signature.
DocumentFormat DetectFormat(std::string_view head, std::string_view path,
                            const std::function<DocumentFormat()>& zipFormat);

/// The format a zip archive's type declaration names: the content of its `mimetype` entry
/// (after blanks or a byte-order mark) for OpenDocument text and EPUB, or a
/// `[Content_Types].xml` that declares a Word document's main part; Text for anything else.
DocumentFormat FormatOfMimetype(std::string_view mimetype) noexcept;

} // namespace lexiquant
