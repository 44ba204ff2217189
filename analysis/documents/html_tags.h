// What the HTML standard's rendering makes of each element, as far as its text goes: which
// elements are blocks (each ends a line), which keep their blanks and line ends, which are never
// rendered, and br. The tables are in html_tags.cpp.
#pragma once

#include <gumbo.h>

#include <string_view>

namespace lexiquant::detail {

enum class HtmlRendering : unsigned char {
    Inline,       ///< runs on in the line: span, a, b, em ...
    Block,        ///< ends the line before it and its own: p, div, li, td ...
    Preformatted, ///< a block that keeps its blanks and line ends: pre, listing, xmp, textarea
    Hidden,       ///< never rendered, nor anything in it: head, script, style, template ...
    LineBreak,    ///< br
};

/// How an element is rendered: by its tag, or for a tag that gumbo does not know (`tag` is
/// GUMBO_TAG_UNKNOWN), by its name in lower case. SVG and MathML elements are inline but for
/// their titles, descriptions, scripts and styles, which are hidden, and SVG's text elements,
/// which are blocks.
HtmlRendering RenderingOf(GumboNamespaceEnum space, GumboTag tag,
                          std::string_view unknownName) noexcept;

} // namespace lexiquant::detail
