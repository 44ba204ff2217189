// OpenDocument text (.odt): the text of content.xml's body, each paragraph and heading a line
// (list items and table cells too), then the notes' bodies in the order they come. Note
// citations, annotations and tracked deletions are no text.
#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/document_text.h"
#include "analysis/documents/xml_reader.h"
#include "analysis/documents/zip_archive.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

constexpr std::string_view kOffice = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kText = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kSvg = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";

constexpr std::string_view kContentPart = "content.xml";

/// Blanks at most this many at a time, so that a huge text:c meets the text's limit early.
constexpr std::string_view kBlanks =
    "                                                                ";

bool IsXmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// The text of content.xml as it is parsed.
class OdtContentText : public XmlHandler {
public:
    OdtContentText(DocumentText& main, DocumentText& notes) : main_{main}, notes_{notes} {}

    void startElement(const XmlName& name, const XmlAttributes& attributes) override {
        if (skipped_ > 0) {
            ++skipped_;
            return;
        }
        if (name.is(kOffice, "body")) {
            ++inBody_;
            open_.push_back(Kind::Body);
            return;
        }
        const Kind kind = inBody_ > 0 ? kindOf(name) : Kind::Other;
        switch (kind) {
        case Kind::Skipped:
            skipped_ = 1;
            return;
        case Kind::Paragraph:
            sink().text.endBlock();
            sink().lineStart = true;
            sink().pendingBlank = false;
            ++inParagraph_;
            break;
        case Kind::Cell:
            sink().text.endBlock();
            break;
        case Kind::NoteBody:
            sinks_.push_back(&notes_);
            notes_.text.endBlock();
            notes_.lineStart = true;
            break;
        case Kind::Other:
        case Kind::Body:
            if (inParagraph_ > 0)
                inlineElement(name, attributes);
            break;
        }
        open_.push_back(kind);
    }

    void endElement(const XmlName&) override {
        if (skipped_ > 0) {
            --skipped_;
            return;
        }
        const Kind kind = open_.back();
        open_.pop_back();
        switch (kind) {
        case Kind::Body:
            --inBody_;
            break;
        case Kind::Paragraph:
            --inParagraph_;
            [[fallthrough]];
        case Kind::Cell:
            sink().text.endBlock();
            sink().lineStart = true;
            sink().pendingBlank = false;
            break;
        case Kind::NoteBody:
            sink().text.endBlock();
            sinks_.pop_back();
            break;
        case Kind::Other:
        case Kind::Skipped:
            break;
        }
    }

    /// Inside a paragraph, blanks in the markup collapse to one and none starts a line, as
    /// OpenDocument has it: the blanks that count are written as text:s.
    void characters(std::string_view text) override {
        if (skipped_ > 0 || inParagraph_ == 0)
            return;
        Sink& into = sink();
        std::size_t from = 0;
        while (from < text.size()) {
            if (IsXmlBlank(text[from])) {
                if (!into.lineStart)
                    into.pendingBlank = true;
                ++from;
                continue;
            }
            std::size_t stop = from;
            while (stop < text.size() && !IsXmlBlank(text[stop]))
                ++stop;
            flushBlank(into);
            into.text.append(text.substr(from, stop - from));
            into.lineStart = false;
            from = stop;
        }
    }

private:
    enum class Kind : unsigned char { Other, Body, Paragraph, Cell, NoteBody, Skipped };

    /// A text being written: the body's or the notes', each with its own current line.
    struct Sink {
        DocumentText& text;
        bool lineStart = true;
        bool pendingBlank = false; ///< blanks met that become one if text follows
    };

    Sink& sink() { return *sinks_.back(); }

    static void flushBlank(Sink& into) {
        if (into.pendingBlank)
            into.text.append(" ");
        into.pendingBlank = false;
    }

    static Kind kindOf(const XmlName& name) {
        if (name.space == kText) {
            if (name.local == "p" || name.local == "h")
                return Kind::Paragraph;
            if (name.local == "note-body")
                return Kind::NoteBody;
            // The deleted text of tracked changes, the number or mark of a note (not text of its
            // own), and the templates of indexes, which are not shown.
            if (name.local == "tracked-changes" || name.local == "deletion" ||
                name.local == "note-citation" || name.local.ends_with("-source"))
                return Kind::Skipped;
            return Kind::Other;
        }
        if (name.space == kTable &&
            (name.local == "table-cell" || name.local == "covered-table-cell"))
            return Kind::Cell;
        if (name.is(kOffice, "annotation") || name.is(kSvg, "title") || name.is(kSvg, "desc"))
            return Kind::Skipped;
        return Kind::Other;
    }

    void inlineElement(const XmlName& name, const XmlAttributes& attributes) {
        if (name.space != kText)
            return;
        Sink& into = sink();
        if (name.local == "s") {
            flushBlank(into);
            for (std::uint64_t count = BlankCount(attributes); count > 0;) {
                const std::uint64_t now = std::min<std::uint64_t>(count, kBlanks.size());
                into.text.append(kBlanks.substr(0, now));
                count -= now;
            }
            into.lineStart = false;
        } else if (name.local == "tab") {
            flushBlank(into);
            into.text.appendTab();
            into.lineStart = false;
        } else if (name.local == "line-break") {
            into.text.endLine();
            into.lineStart = true;
            into.pendingBlank = false;
        }
    }

    /// text:s stands for text:c blanks, one when it does not say.
    static std::uint64_t BlankCount(const XmlAttributes& attributes) {
        const std::optional<std::string_view> count = attributes.find(kText, "c");
        if (!count)
            return 1;
        std::uint64_t blanks = 0;
        for (const char c : *count) {
            if (c < '0' || c > '9')
                return 1;
            // Beyond any limit of a document's text: the text's limit ends it.
            if (blanks > kMaxDocumentText)
                return blanks;
            blanks = blanks * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return blanks;
    }

    Sink main_;
    Sink notes_;
    std::vector<Sink*> sinks_{&main_};
    std::vector<Kind> open_;
    std::size_t skipped_ = 0; ///< elements open inside a skipped one, itself included
    std::size_t inBody_ = 0;
    std::size_t inParagraph_ = 0; ///< paragraphs open (a text box's sit inside another's)
};

} // namespace

std::string ReadOdtText(const DocumentInput& input) {
    ZipArchive archive(input.bytes, input.progress);
    if (!archive.contains(kContentPart))
        throw DocumentError(FormatMessage(Translate("DocumentErrors", "is damaged: %1 is missing"),
                                          {kContentPart}));
    archive.expectToUnpack(archive.declaredSize(kContentPart));
    const std::uint64_t limit = DocumentTextLimit(input.bytes.size());
    DocumentText text(limit);
    DocumentText notes(limit);
    OdtContentText content(text, notes);
    ReadXmlEntry(archive, kContentPart, content);
    // The notes' bodies follow all of the main text, line by line.
    text.endBlock();
    std::string_view rest = notes.text();
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        text.append(rest.substr(0, end));
        text.endLine();
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return text.take();
}

} // namespace lexiquant
