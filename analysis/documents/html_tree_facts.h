// What the HTML standard's tree building does by tag, as far as the depth of its stack of open
// elements goes: the special elements, the ends of the scopes, the formatting, void and foreign
// breakout elements, the implied ends of <p> and the insertion modes' elements. The tables are in
// html_tree_facts.cpp.
#pragma once

#include <gumbo.h>

#include <cstdint>

namespace lexiquant::detail {

enum ElementClass : unsigned {
    kScope,       ///< ends the default scope (applet, caption, html, table, td, th ...)
    kButton,      ///< also ends the button scope
    kList,        ///< also ends the list item scope (ol, ul)
    kTableScope,  ///< ends the table scope (html, table, template)
    kSpecial,     ///< the standard's special elements
    kLiStop,      ///< special but address, div, p, li: where <li> stops looking for an li
    kDdStop,      ///< special but address, div, p, dd, dt: where <dd>, <dt> stop looking
    kHtmlElement, ///< in the HTML namespace
    kIntegration, ///< where HTML goes on inside SVG or MathML (foreignObject, mi ...)
    kHeading,     ///< h1 to h6
    kCell,        ///< td, th
    kMode,        ///< decides the insertion mode (select, table parts, template)
    kClassCount
};

enum Space : std::uint8_t { kHtml = 0, kSvg = 1, kMath = 2 };

/// What an HTML element's tag makes of it.
struct TagFacts {
    /// Bits of ElementClass.
    std::uint16_t classes = 0;
    bool formatting = false;    ///< a, b, font ...: in the list of active formatting elements
    bool breakout = false;      ///< its start tag ends SVG and MathML
    bool isVoid = false;        ///< never has content: nothing stays open for it
    bool closesP = false;       ///< its start tag closes a <p> open in button scope
    bool closedInScope = false; ///< its end tag closes it when it is in scope
};

/// The facts of an HTML element of tag `tag`.
const TagFacts& HtmlTagFacts(GumboTag tag) noexcept;

/// The ElementClass bits of an SVG or MathML element; `htmlInside`: an annotation-xml whose
/// encoding is HTML's, inside which HTML goes on.
std::uint16_t ForeignClasses(GumboTag tag, Space space, bool htmlInside) noexcept;

} // namespace lexiquant::detail
