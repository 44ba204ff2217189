// The XML parts of zipped documents (Word, OpenDocument, EPUB packages) read through expat,
// safely: a DOCTYPE is never resolved or fetched, declared entities are refused (so no entity
// expansion), the nesting is capped, and anything expat finds wrong, invalid UTF-8 included,
// ends the reading with the part's name and expat's words. The handler sees names with their
// namespaces resolved, and UTF-8 text.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lexiquant {

class ZipArchive;

/// An element's or attribute's name: its namespace (empty for none) and its local name.
struct XmlName {
    std::string_view space;
    std::string_view local;

    bool is(std::string_view inSpace, std::string_view name) const noexcept {
        return local == name && space == inSpace;
    }
};

/// The attributes of an element as expat hands them over.
class XmlAttributes {
public:
    explicit XmlAttributes(const char** pairs) noexcept : pairs_(pairs) {}
    /// The value of the attribute of that namespace (empty for none) and local name.
    std::optional<std::string_view> find(std::string_view space, std::string_view local) const;

private:
    const char** pairs_;
};

/// What a reader does with a part's elements and text. Whatever it throws ends the parse and
/// comes out of XmlReader.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void startElement(const XmlName& name, const XmlAttributes& attributes) = 0;
    virtual void endElement(const XmlName& name) = 0;
    /// Character data, in pieces that may split a text anywhere between characters.
    virtual void characters(std::string_view text) = 0;
};

/// Elements may nest this deep; a part nested deeper is refused.
inline constexpr std::size_t kMaxXmlDepth = 10000;

/// One XML part parsed as its bytes come.
class XmlReader {
public:
    /// `partName` names the part in errors ("word/document.xml").
    XmlReader(std::string partName, XmlHandler& handler);
    ~XmlReader();
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    /// Parses the next bytes. Throws DocumentError ("is damaged: PART is not well-formed XML
    /// (line L: WHAT)", "is damaged: PART declares entities", "is damaged: PART is nested more
    /// than ... deep") or what the handler threw.
    void feed(std::string_view bytes);
    /// Ends the part (an unfinished one is refused as feed() refuses).
    void finish();

    struct State; ///< expat's parser and what its callbacks need

private:
    void parse(std::string_view bytes, bool last);

    std::unique_ptr<State> state_;
};

/// Reads the archive's entry `name` through `handler`, as it is unpacked. Throws as
/// ZipArchive::stream and XmlReader do.
void ReadXmlEntry(ZipArchive& archive, std::string_view name, XmlHandler& handler);

} // namespace lexiquant
