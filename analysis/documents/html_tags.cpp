// The tables of the HTML standard's rendering section (the elements "display: block", "display:
// none" and "white-space: pre" in its style sheet), with the form controls and options made
// blocks, since each is a box of its own, and the fallback of media and frames hidden, which a
// browser that plays them never shows.
#include "analysis/documents/html_tags.h"

#include <array>

namespace lexiquant::detail {

namespace {

// Answers how an element's text is rendered, for HTML tags by one array lookup. MakeHtmlTable
// spreads the tag lists over an array indexed by gumbo's tag number, and the compiler evaluates
// it, so nothing is built or changed at run time. RenderingOf takes SVG and MathML elements out
// first, because a tag such as title has the same number there as in HTML. It then finds tags that
// gumbo does not know by their name and leaves the rest to the array. What no list names runs on
// in the line.
constexpr GumboTag kBlocks[] = {
    GUMBO_TAG_HTML,     GUMBO_TAG_BODY,    GUMBO_TAG_ADDRESS,  GUMBO_TAG_BLOCKQUOTE,
    GUMBO_TAG_CENTER,   GUMBO_TAG_DIV,     GUMBO_TAG_FIGURE,   GUMBO_TAG_FIGCAPTION,
    GUMBO_TAG_FOOTER,   GUMBO_TAG_FORM,    GUMBO_TAG_HEADER,   GUMBO_TAG_HR,
    GUMBO_TAG_LEGEND,   GUMBO_TAG_MAIN,    GUMBO_TAG_P,        GUMBO_TAG_ARTICLE,
    GUMBO_TAG_ASIDE,    GUMBO_TAG_H1,      GUMBO_TAG_H2,       GUMBO_TAG_H3,
    GUMBO_TAG_H4,       GUMBO_TAG_H5,      GUMBO_TAG_H6,       GUMBO_TAG_HGROUP,
    GUMBO_TAG_NAV,      GUMBO_TAG_SECTION, GUMBO_TAG_DIR,      GUMBO_TAG_DD,
    GUMBO_TAG_DL,       GUMBO_TAG_DT,      GUMBO_TAG_MENU,     GUMBO_TAG_OL,
    GUMBO_TAG_UL,       GUMBO_TAG_LI,      GUMBO_TAG_TABLE,    GUMBO_TAG_CAPTION,
    GUMBO_TAG_COLGROUP, GUMBO_TAG_COL,     GUMBO_TAG_THEAD,    GUMBO_TAG_TBODY,
    GUMBO_TAG_TFOOT,    GUMBO_TAG_TR,      GUMBO_TAG_TD,       GUMBO_TAG_TH,
    GUMBO_TAG_FIELDSET, GUMBO_TAG_DETAILS, GUMBO_TAG_SUMMARY,  GUMBO_TAG_OPTGROUP,
    GUMBO_TAG_OPTION,   GUMBO_TAG_SELECT,  GUMBO_TAG_BUTTON,   GUMBO_TAG_FRAMESET,
    GUMBO_TAG_FRAME,    GUMBO_TAG_MARQUEE, GUMBO_TAG_MULTICOL, GUMBO_TAG_ISINDEX,
};
constexpr GumboTag kPreformatted[] = {
    GUMBO_TAG_PRE, GUMBO_TAG_LISTING, GUMBO_TAG_XMP, GUMBO_TAG_PLAINTEXT, GUMBO_TAG_TEXTAREA,
};
constexpr GumboTag kHidden[] = {
    GUMBO_TAG_HEAD,     GUMBO_TAG_TITLE,    GUMBO_TAG_BASE,     GUMBO_TAG_LINK,
    GUMBO_TAG_META,     GUMBO_TAG_STYLE,    GUMBO_TAG_SCRIPT,   GUMBO_TAG_NOSCRIPT,
    GUMBO_TAG_TEMPLATE, GUMBO_TAG_AREA,     GUMBO_TAG_BASEFONT, GUMBO_TAG_DATALIST,
    GUMBO_TAG_NOEMBED,  GUMBO_TAG_NOFRAMES, GUMBO_TAG_PARAM,    GUMBO_TAG_RP,
    GUMBO_TAG_IFRAME,   GUMBO_TAG_AUDIO,    GUMBO_TAG_VIDEO,    GUMBO_TAG_CANVAS,
    GUMBO_TAG_EMBED,    GUMBO_TAG_SOURCE,   GUMBO_TAG_TRACK,    GUMBO_TAG_DESC,
};

// The array has one slot more than GUMBO_TAG_LAST, so that GUMBO_TAG_LAST itself is a valid index.
constexpr std::array<HtmlRendering, GUMBO_TAG_LAST + 1> MakeHtmlTable() {
    // The slots start as zero, which means Inline only as long as Inline stays the first
    // enumerator of HtmlRendering.
    std::array<HtmlRendering, GUMBO_TAG_LAST + 1> table{};
    for (const GumboTag tag : kBlocks)
        table[tag] = HtmlRendering::Block;
    for (const GumboTag tag : kPreformatted)
        table[tag] = HtmlRendering::Preformatted;
    // A later loop overwrites an earlier one. The lists share no tag as they stand, but one put
    // into both kBlocks and kHidden would come out hidden.
    for (const GumboTag tag : kHidden)
        table[tag] = HtmlRendering::Hidden;
    table[GUMBO_TAG_BR] = HtmlRendering::LineBreak;
    return table;
}
constexpr std::array<HtmlRendering, GUMBO_TAG_LAST + 1> kHtmlRendering = MakeHtmlTable();

/// Elements of newer HTML than gumbo knows.
struct NamedRendering {
    std::string_view name;
    HtmlRendering rendering;
};
// RenderingOf compares these names exactly, so an entry must be in lower case to be found.
constexpr NamedRendering kUnknownToGumbo[] = {
    {"dialog", HtmlRendering::Block},
    {"search", HtmlRendering::Block},
    {"slot", HtmlRendering::Inline},
};

} // namespace

HtmlRendering RenderingOf(GumboNamespaceEnum space, GumboTag tag,
                          std::string_view unknownName) noexcept {
    if (space != GUMBO_NAMESPACE_HTML) {
        switch (tag) {
        case GUMBO_TAG_TITLE:
        case GUMBO_TAG_DESC:
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
            return HtmlRendering::Hidden;
        case GUMBO_TAG_UNKNOWN:
            if (unknownName == "metadata")
                return HtmlRendering::Hidden;
            // Only SVG's text is a block; a MathML element of that name goes on to Inline.
            if (space == GUMBO_NAMESPACE_SVG && unknownName == "text")
                return HtmlRendering::Block;
            return HtmlRendering::Inline;
        default:
            return HtmlRendering::Inline;
        }
    }
    if (tag == GUMBO_TAG_UNKNOWN) {
        for (const NamedRendering& known : kUnknownToGumbo)
            if (known.name == unknownName)
                return known.rendering;
        return HtmlRendering::Inline;
    }
    // Tested before the array is read: a number below 0 or above GUMBO_TAG_LAST gives Inline
    // instead of an access out of bounds.
    return tag >= 0 && tag <= GUMBO_TAG_LAST ? kHtmlRendering[tag] : HtmlRendering::Inline;
}

} // namespace lexiquant::detail
