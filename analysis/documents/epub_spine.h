// The reading order of an EPUB book (2 or 3): the documents its package document's spine names,
// the package document being the first rootfile that META-INF/container.xml names.
#pragma once

#include <string>
#include <vector>

namespace lexiquant {

class ZipArchive;

/// The entries of the spine's documents in spine order, items marked linear="no" included
/// (each as often as the spine names it). An item that is no (X)HTML document is replaced by
/// its fallback, if it has one, and left out if it has none. Throws DocumentError ("is damaged:
/// META-INF/container.xml is missing", "is damaged: the book's OEBPS/ch2.xhtml is missing", ...)
/// and what ZipArchive and XmlReader throw.
std::vector<std::string> EpubSpine(ZipArchive& book);

} // namespace lexiquant
