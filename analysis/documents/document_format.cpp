/*
 * Decides which reader a file gets from its first bytes, its name or a zip's type declaration, and
 * maps formats to and from their names. DetectFormat leads: a PDF signature settles the matter at
 * once, a zip signature asks the caller's callback, and whatever is still open goes to the
 * extension lookup. Text doubles as the answer for "nothing recognised", so a result of Text can
 * mean no match. The lookups only read constant tables, so calls share no changing state.
 */
#include "analysis/documents/document_format.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace lexiquant {

namespace {

struct FormatFacts {
    DocumentFormat format;
    std::string_view name;
};

// Searched in both directions, by FormatName and FormatNamed. A format without a row here would be
// given the name "text" and could not be chosen by name.
constexpr std::array<FormatFacts, 7> kFormats{{
    {DocumentFormat::Text, "text"},
    {DocumentFormat::Html, "html"},
    {DocumentFormat::Pdf, "pdf"},
    {DocumentFormat::Docx, "docx"},
    {DocumentFormat::Odt, "odt"},
    {DocumentFormat::Epub, "epub"},
    {DocumentFormat::Markdown, "markdown"},
}};

/// The extensions of each document format, lower-case, with their dot.
constexpr std::array<std::pair<std::string_view, DocumentFormat>, 9> kExtensions{{
    {".html", DocumentFormat::Html},
    {".htm", DocumentFormat::Html},
    {".xhtml", DocumentFormat::Html},
    {".pdf", DocumentFormat::Pdf},
    {".docx", DocumentFormat::Docx},
    {".odt", DocumentFormat::Odt},
    {".epub", DocumentFormat::Epub},
    {".md", DocumentFormat::Markdown},
    {".markdown", DocumentFormat::Markdown},
}};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

/// The bytes after a UTF-8 byte-order mark and blanks.
std::string_view AfterBlanks(std::string_view text) {
    // Loops because marks and blanks may come in any order: a newline, a mark and two spaces
    // before "%PDF-" are all dropped.
    for (;;) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        else if (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
        else
            return text;
    }
}

} // namespace

std::string_view FormatName(DocumentFormat format) noexcept {
    for (const FormatFacts& facts : kFormats)
        if (facts.format == format)
            return facts.name;
    return "text";
}

std::optional<DocumentFormat> FormatNamed(std::string_view name) noexcept {
    for (const FormatFacts& facts : kFormats)
        if (facts.name == name)
            return facts.format;
    return std::nullopt;
}

Signature SignatureOf(std::string_view head) noexcept {
    // A zip header must be the very first bytes; only the PDF test below skips blanks.
    if (head.substr(0, 4) == std::string_view("PK\x03\x04", 4))
        return Signature::Zip;
    if (AfterBlanks(head).substr(0, 5) == "%PDF-")
        return Signature::Pdf;
    return Signature::None;
}

DocumentFormat FormatByExtension(std::string_view path) noexcept {
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A dot in a folder's name does not count, as in "notes.d/readme", nor does a leading one:
    // ".html" is a hidden file without an extension. "a/Report.PDF" gives ".PDF", lowered below to
    // ".pdf".
    if (dot == std::string_view::npos || dot == 0)
        return DocumentFormat::Text;
    std::string extension(name.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    for (const auto& [known, format] : kExtensions)
        if (known == extension)
            return format;
    return DocumentFormat::Text;
}

DocumentFormat DetectFormat(std::string_view head, std::string_view path,
                            const std::function<DocumentFormat()>& zipFormat) {
    switch (SignatureOf(head)) {
    case Signature::Pdf:
        return DocumentFormat::Pdf;
    case Signature::Zip:
        if (zipFormat) {
            const DocumentFormat named = zipFormat();
            // Text here means the entries named nothing, so a zip called "report.docx" still
            // becomes Docx by its extension.
            if (named != DocumentFormat::Text)
                return named;
        }
        break;
    case Signature::None:
        break;
    }
    return FormatByExtension(path);
}

DocumentFormat FormatOfMimetype(std::string_view mimetype) noexcept {
    mimetype = AfterBlanks(mimetype);
    // The comparisons below are exact, so a trailing newline after "application/epub+zip" would
    // otherwise hide the match.
    while (!mimetype.empty() && IsBlank(mimetype.back()))
        mimetype.remove_suffix(1);
    if (mimetype == "application/vnd.oasis.opendocument.text")
        return DocumentFormat::Odt;
    if (mimetype == "application/epub+zip")
        return DocumentFormat::Epub;
    // A Word document's [Content_Types].xml declares its main part by this content type.
    if (mimetype.find("application/vnd.openxmlformats-officedocument.wordprocessingml.document."
                      "main+xml") != std::string_view::npos)
        return DocumentFormat::Docx;
    return DocumentFormat::Text;
}

} // namespace lexiquant
