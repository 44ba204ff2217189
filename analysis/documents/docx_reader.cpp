// Word documents (.docx): the text of the main part's body as Word shows it, paragraph by
// paragraph, tables cell by cell and text boxes where they are anchored, then the footnotes and
// the endnotes. Deleted text, field instructions, comments, headers and footers are no text.
#include <optional>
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

// WordprocessingML, as Word writes it and in its strict form.
constexpr std::string_view kWordMain =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kStrictWordMain = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr std::string_view kMarkupCompatibility =
    "http://schemas.openxmlformats.org/markup-compatibility/2006";
constexpr std::string_view kRelationships =
    "http://schemas.openxmlformats.org/package/2006/relationships";

constexpr std::string_view kDefaultMainPart = "word/document.xml";

bool IsWord(const XmlName& name) {
    return name.space == kWordMain || name.space == kStrictWordMain;
}

/// The text of one part of a Word document (its body, its footnotes or its endnotes) as it is
/// parsed. Only what stands inside runs is text; everything the reader does not see is skipped
/// whole.
class WordPartText : public XmlHandler {
public:
    explicit WordPartText(DocumentText& into) : into_(into) {}

    /// Whether the part's root was a Word element (w:document, w:footnotes, ...).
    bool heldWord() const noexcept { return rootWasWord_; }

    void startElement(const XmlName& name, const XmlAttributes& attributes) override {
        if (skipped_ > 0) {
            ++skipped_;
            return;
        }
        if (open_.empty())
            rootWasWord_ = IsWord(name);
        Kind kind = Kind::Other;
        if (IsWord(name))
            kind = startWordElement(name.local, attributes);
        else if (name.space == kMarkupCompatibility)
            kind = startAlternative(name.local);
        if (kind == Kind::Skipped) {
            skipped_ = 1;
            return;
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
        if (kind == Kind::Block)
            into_.endBlock();
    }

    void characters(std::string_view text) override {
        if (skipped_ == 0 && !open_.empty() && open_.back() == Kind::Text && instructions_ == 0)
            into_.append(text);
    }

private:
    enum class Kind : unsigned char {
        Other,
        Block,             ///< a paragraph, a table cell, a note: its end ends the line
        Run,               ///< w:r, whose children are text, tabs and breaks
        Text,              ///< w:t: its characters are the text
        Alternatives,      ///< mc:AlternateContent whose first choice is still to come
        AlternativeChosen, ///< mc:AlternateContent whose first choice was read
        Skipped,           ///< not text, nor anything inside it
    };

    bool inRun() const { return !open_.empty() && open_.back() == Kind::Run; }

    Kind startWordElement(std::string_view local, const XmlAttributes& attributes) {
        if (local == "p" || local == "tc" || local == "txbxContent") {
            into_.endBlock();
            return Kind::Block;
        }
        if (local == "footnote" || local == "endnote")
            return IsSeparatorNote(attributes) ? Kind::Skipped : Kind::Block;
        if (local == "r")
            return Kind::Run;
        if (local == "del" || local == "moveFrom" || local == "delText" || local == "instrText" ||
            local == "delInstrText")
            return Kind::Skipped;
        if (local == "fldChar") {
            fieldChar(attributes);
            return Kind::Other;
        }
        if (!inRun())
            return Kind::Other;
        if (local == "t")
            return Kind::Text;
        if (instructions_ > 0)
            return Kind::Other;
        if (local == "tab" || local == "ptab")
            into_.appendTab();
        else if (local == "br" || local == "cr")
            into_.endLine();
        else if (local == "noBreakHyphen")
            into_.append("-");
        return Kind::Other;
    }

    /// Of an mc:AlternateContent, only the first mc:Choice is read: it is what Word shows, and
    /// mc:Fallback holds the same content again for older programs.
    Kind startAlternative(std::string_view local) {
        if (local == "AlternateContent")
            return Kind::Alternatives;
        if (local == "Fallback")
            return Kind::Skipped;
        if (local == "Choice") {
            if (open_.empty() || open_.back() != Kind::Alternatives)
                return Kind::Skipped;
            open_.back() = Kind::AlternativeChosen;
        }
        return Kind::Other;
    }

    static bool IsSeparatorNote(const XmlAttributes& attributes) {
        std::optional<std::string_view> type = attributes.find(kWordMain, "type");
        if (!type)
            type = attributes.find(kStrictWordMain, "type");
        return type && (*type == "separator" || *type == "continuationSeparator" ||
                        *type == "continuationNotice");
    }

    /// A field is its instruction (not text), then its result (the text shown); fields nest.
    void fieldChar(const XmlAttributes& attributes) {
        std::optional<std::string_view> type = attributes.find(kWordMain, "fldCharType");
        if (!type)
            type = attributes.find(kStrictWordMain, "fldCharType");
        if (!type)
            return;
        if (*type == "begin") {
            fields_.push_back(true);
            ++instructions_;
        } else if (*type == "separate") {
            if (!fields_.empty() && fields_.back()) {
                fields_.back() = false;
                --instructions_;
            }
        } else if (*type == "end") {
            if (!fields_.empty()) {
                if (fields_.back())
                    --instructions_;
                fields_.pop_back();
            }
        }
    }

    DocumentText& into_;
    std::vector<Kind> open_;
    std::size_t skipped_ = 0;      ///< elements open inside a skipped one, itself included
    std::vector<bool> fields_;     ///< the open fields: true while in their instruction
    std::size_t instructions_ = 0; ///< how many of them are
    bool rootWasWord_ = false;
};

/// A part's relationships (PART's _rels/NAME.rels): the targets of the given types, each named
/// by the last segment of its type's URI ("officeDocument", "footnotes"), as entry names.
class Relationships : public XmlHandler {
public:
    Relationships(std::string_view source, std::vector<std::string_view> types)
        : source_(source), types_(std::move(types)), targets_(types_.size()) {}

    /// The first target of each type, in the order the types were given.
    const std::vector<std::optional<std::string>>& targets() const { return targets_; }

    void startElement(const XmlName& name, const XmlAttributes& attributes) override {
        if (!name.is(kRelationships, "Relationship"))
            return;
        const std::optional<std::string_view> mode = attributes.find({}, "TargetMode");
        const std::optional<std::string_view> type = attributes.find({}, "Type");
        const std::optional<std::string_view> target = attributes.find({}, "Target");
        if ((mode && *mode == "External") || !type || !target)
            return;
        const std::string_view kind = type->substr(type->find_last_of('/') + 1);
        for (std::size_t i = 0; i < types_.size(); ++i)
            if (kind == types_[i] && !targets_[i])
                targets_[i] = ResolveZipHref(source_, *target);
    }
    void endElement(const XmlName&) override {}
    void characters(std::string_view) override {}

private:
    std::string source_;
    std::vector<std::string_view> types_;
    std::vector<std::optional<std::string>> targets_;
};

/// The relationships part of `part`: "_rels/.rels" for the package itself (an empty name).
std::string RelationshipsPartOf(std::string_view part) {
    const std::size_t slash = part.find_last_of('/');
    const std::size_t cut = slash == std::string_view::npos ? 0 : slash + 1;
    return std::string(part.substr(0, cut)) + "_rels/" + std::string(part.substr(cut)) + ".rels";
}

/// The targets of `part`'s relationships of the given types; nothing when it has no
/// relationships part.
std::optional<std::vector<std::optional<std::string>>>
RelatedParts(ZipArchive& archive, std::string_view part, std::vector<std::string_view> types) {
    const std::string relationships = RelationshipsPartOf(part);
    if (!archive.contains(relationships))
        return std::nullopt;
    Relationships found(part, std::move(types));
    ReadXmlEntry(archive, relationships, found);
    return found.targets();
}

/// The parts of a Word document in the order their text comes: the main part first, found as
/// Word finds it (the package's officeDocument relationship), then its footnotes and endnotes.
std::vector<std::string> TextParts(ZipArchive& archive) {
    std::string main(kDefaultMainPart);
    if (const auto package = RelatedParts(archive, "", {"officeDocument"});
        package && (*package)[0])
        main = *(*package)[0];
    if (!archive.contains(main))
        throw DocumentError(
            FormatMessage(Translate("DocumentErrors", "is damaged: %1 is missing"), {main}));
    std::vector<std::string> parts{main};
    if (const auto notes = RelatedParts(archive, main, {"footnotes", "endnotes"})) {
        for (const std::optional<std::string>& note : *notes)
            if (note && archive.contains(*note))
                parts.push_back(*note);
    } else {
        // Without relationships of its own, the notes are looked for where Word keeps them.
        const std::string folder = main.substr(0, main.find_last_of('/') + 1);
        for (const char* note : {"footnotes.xml", "endnotes.xml"})
            if (archive.contains(folder + note))
                parts.push_back(folder + note);
    }
    return parts;
}

} // namespace

std::string ReadDocxText(const DocumentInput& input) {
    ZipArchive archive(input.bytes, input.progress);
    DocumentText text(DocumentTextLimit(input.bytes.size()));
    const std::vector<std::string> parts = TextParts(archive);
    std::uint64_t expected = 0;
    for (const std::string& part : parts)
        expected += archive.declaredSize(part);
    archive.expectToUnpack(expected);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        WordPartText partText(text);
        ReadXmlEntry(archive, parts[i], partText);
        if (i == 0 && !partText.heldWord())
            throw DocumentError(FormatMessage(
                Translate("DocumentErrors",
                          "is not a Word document: its main part %1 holds no Word text"),
                {parts[i]}));
        text.endBlock();
    }
    return text.take();
}

} // namespace lexiquant
