/*
 * Turns an EPUB archive into the list of entry names to read as chapters. Two small XML handlers
 * do the parsing: one takes the package document's path from the container part, the other
 * collects that document's manifest and spine. EpubSpine() runs them in that order, since the
 * second needs the path found by the first, and then looks up each spine id in the manifest,
 * following fallbacks until it meets a readable type. Missing parts end in a DocumentError, while
 * items with no readable form are passed over.
 */
#include "analysis/documents/epub_spine.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "analysis/documents/document_error.h"
#include "analysis/documents/xml_reader.h"
#include "analysis/documents/zip_archive.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

constexpr std::string_view kContainerPart = "META-INF/container.xml";
constexpr std::string_view kContainer = "urn:oasis:names:tc:opendocument:xmlns:container";
constexpr std::string_view kPackage = "http://www.idpf.org/2007/opf";

/// Books made by hand leave their namespace out now and then.
bool IsIn(const XmlName& name, std::string_view space, std::string_view local) {
    // An element without a namespace is accepted by its local name alone; one in a foreign
    // namespace is not.
    return name.local == local && (name.space == space || name.space.empty());
}

/// The first rootfile's full-path in META-INF/container.xml.
class ContainerRootfile : public XmlHandler {
public:
    std::optional<std::string> path;

    void startElement(const XmlName& name, const XmlAttributes& attributes) override {
        // A rootfile without a full-path leaves path unset, so a later one can still supply it.
        if (!path && IsIn(name, kContainer, "rootfile"))
            if (const auto fullPath = attributes.find({}, "full-path"))
                path = std::string(*fullPath);
    }
    void endElement(const XmlName&) override {}
    void characters(std::string_view) override {}
};

/// The manifest and the spine of the package document.
class PackageDocument : public XmlHandler {
public:
    // What one manifest item says of itself; mediaType and fallback are empty when the attribute
    // is absent.
    struct Item {
        std::optional<std::string> entry; ///< nothing for one outside the book
        std::string href;
        std::string mediaType;
        std::string fallback;
    };
    // Keyed by item id; std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Item, std::less<>> manifest;
    // Kept as written, repeats included; whether the manifest lists an id is checked only after
    // parsing, so the two sections may come in either order.
    std::vector<std::string> spine; ///< the items' ids in reading order

    explicit PackageDocument(std::string_view part) : part_(part) {}

    // The two counters tell whether the parser is inside a manifest or a spine, so an item or
    // itemref elsewhere is ignored. endElement() must match the same names, or the counters would
    // not return to zero.
    void startElement(const XmlName& name, const XmlAttributes& attributes) override {
        if (IsIn(name, kPackage, "manifest"))
            ++inManifest_;
        else if (IsIn(name, kPackage, "spine"))
            ++inSpine_;
        else if (inManifest_ > 0 && IsIn(name, kPackage, "item"))
            addItem(attributes);
        else if (inSpine_ > 0 && IsIn(name, kPackage, "itemref"))
            if (const auto id = attributes.find({}, "idref"))
                spine.emplace_back(*id);
    }
    void endElement(const XmlName& name) override {
        if (IsIn(name, kPackage, "manifest"))
            --inManifest_;
        else if (IsIn(name, kPackage, "spine"))
            --inSpine_;
    }
    void characters(std::string_view) override {}

private:
    void addItem(const XmlAttributes& attributes) {
        const auto id = attributes.find({}, "id");
        const auto href = attributes.find({}, "href");
        if (!id || !href)
            return;
        Item item;
        // The href is resolved against the package document's own name, and the raw href is kept
        // for the error message when no entry results.
        item.entry = ResolveZipHref(part_, *href);
        item.href = std::string(*href);
        item.mediaType = std::string(attributes.find({}, "media-type").value_or(""));
        item.fallback = std::string(attributes.find({}, "fallback").value_or(""));
        // emplace() keeps the first item when an id occurs twice.
        manifest.emplace(std::string(*id), std::move(item));
    }

    std::string part_;
    int inManifest_ = 0;
    int inSpine_ = 0;
};

/// Whether a spine item is read as a chapter: an (X)HTML document, or one that does not say
/// what it is.
bool IsChapter(std::string_view mediaType) {
    // "application/xhtml+xml" and "text/html" both contain "html"; "image/svg+xml" does not and
    // needs a fallback.
    return mediaType.empty() || mediaType.find("html") != std::string_view::npos ||
           mediaType == "text/x-oeb1-document";
}

} // namespace

std::vector<std::string> EpubSpine(ZipArchive& book) {
    if (!book.contains(kContainerPart))
        throw DocumentError(FormatMessage(Translate("DocumentErrors", "is damaged: %1 is missing"),
                                          {kContainerPart}));
    ContainerRootfile container;
    ReadXmlEntry(book, kContainerPart, container);
    if (!container.path || container.path->empty())
        throw DocumentError(
            FormatMessage(Translate("DocumentErrors", "is damaged: %1 names no package document"),
                          {kContainerPart}));
    std::string packagePart = *container.path;
    // A path such as "/OEBPS/content.opf" is looked up as "OEBPS/content.opf". front() needs the
    // check for an empty path above.
    if (packagePart.front() == '/')
        packagePart.erase(0, 1);
    if (!book.contains(packagePart))
        throw DocumentError(FormatMessage(
            Translate("DocumentErrors", "is damaged: the book's %1 is missing"), {packagePart}));

    PackageDocument package(packagePart);
    ReadXmlEntry(book, packagePart, package);
    std::vector<std::string> chapters;
    for (const std::string& id : package.spine) {
        auto item = package.manifest.find(id);
        if (item == package.manifest.end())
            throw DocumentError(FormatMessage(
                Translate(
                    "DocumentErrors",
                    "is damaged: the book's spine names \"%1\", which its manifest does not list"),
                {id}));
        // A document of another kind stands in for its fallback, which a reader is shown.
        std::set<std::string_view> seen{item->first};
        // An item of type "application/pdf" whose fallback is an image whose fallback is XHTML
        // ends at the XHTML after two steps. The set of ids seen stops a chain that leads back to
        // itself; its views point at the manifest's keys, which stay put because the map no longer
        // changes.
        while (!IsChapter(item->second.mediaType)) {
            const auto fallback = package.manifest.find(item->second.fallback);
            if (fallback == package.manifest.end() || !seen.insert(fallback->first).second)
                break;
            item = fallback;
        }
        // The chain ended without a readable document, so the item is left out and is no error.
        if (!IsChapter(item->second.mediaType))
            continue;
        const std::optional<std::string>& entry = item->second.entry;
        if (!entry || !book.contains(*entry))
            throw DocumentError(
                FormatMessage(Translate("DocumentErrors", "is damaged: the book's %1 is missing"),
                              {entry.value_or(item->second.href)}));
        chapters.push_back(*entry);
    }
    return chapters;
}

} // namespace lexiquant
