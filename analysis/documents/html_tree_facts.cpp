// The tables of the HTML standard's tree building (its "special" category, the elements that
// end each scope, the formatting elements, the start tags that break out of foreign content, the
// void elements, the start tags that close a <p>, the end tags that close their element in scope).
#include "analysis/documents/html_tree_facts.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace lexiquant::detail {

namespace {

// Condenses the tag lists of tree building into one TagFacts record per HTML tag, computed by the
// compiler. A record holds a mask of classes, in which each class is a bit number to be shifted,
// and separate flags for how start and end tags behave. The tree model reads the record through
// HtmlTagFacts when a tag arrives, and compares the nearest open elements of a class to decide
// what may be closed. SVG and MathML elements have no record; ForeignClasses works out their mask
// from the tag and its namespace.
constexpr GumboTag kSpecialTags[] = {
    GUMBO_TAG_ADDRESS,    GUMBO_TAG_APPLET,   GUMBO_TAG_AREA,      GUMBO_TAG_ARTICLE,
    GUMBO_TAG_ASIDE,      GUMBO_TAG_BASE,     GUMBO_TAG_BASEFONT,  GUMBO_TAG_BGSOUND,
    GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_BODY,     GUMBO_TAG_BR,        GUMBO_TAG_BUTTON,
    GUMBO_TAG_CAPTION,    GUMBO_TAG_CENTER,   GUMBO_TAG_COL,       GUMBO_TAG_COLGROUP,
    GUMBO_TAG_DD,         GUMBO_TAG_DETAILS,  GUMBO_TAG_DIR,       GUMBO_TAG_DIV,
    GUMBO_TAG_DL,         GUMBO_TAG_DT,       GUMBO_TAG_EMBED,     GUMBO_TAG_FIELDSET,
    GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE,   GUMBO_TAG_FOOTER,    GUMBO_TAG_FORM,
    GUMBO_TAG_FRAME,      GUMBO_TAG_FRAMESET, GUMBO_TAG_H1,        GUMBO_TAG_H2,
    GUMBO_TAG_H3,         GUMBO_TAG_H4,       GUMBO_TAG_H5,        GUMBO_TAG_H6,
    GUMBO_TAG_HEAD,       GUMBO_TAG_HEADER,   GUMBO_TAG_HGROUP,    GUMBO_TAG_HR,
    GUMBO_TAG_HTML,       GUMBO_TAG_IFRAME,   GUMBO_TAG_IMG,       GUMBO_TAG_INPUT,
    GUMBO_TAG_ISINDEX,    GUMBO_TAG_KEYGEN,   GUMBO_TAG_LI,        GUMBO_TAG_LINK,
    GUMBO_TAG_LISTING,    GUMBO_TAG_MAIN,     GUMBO_TAG_MARQUEE,   GUMBO_TAG_MENU,
    GUMBO_TAG_MENUITEM,   GUMBO_TAG_META,     GUMBO_TAG_NAV,       GUMBO_TAG_NOEMBED,
    GUMBO_TAG_NOFRAMES,   GUMBO_TAG_NOSCRIPT, GUMBO_TAG_OBJECT,    GUMBO_TAG_OL,
    GUMBO_TAG_P,          GUMBO_TAG_PARAM,    GUMBO_TAG_PLAINTEXT, GUMBO_TAG_PRE,
    GUMBO_TAG_SCRIPT,     GUMBO_TAG_SECTION,  GUMBO_TAG_SELECT,    GUMBO_TAG_SOURCE,
    GUMBO_TAG_STYLE,      GUMBO_TAG_SUMMARY,  GUMBO_TAG_TABLE,     GUMBO_TAG_TBODY,
    GUMBO_TAG_TD,         GUMBO_TAG_TEMPLATE, GUMBO_TAG_TEXTAREA,  GUMBO_TAG_TFOOT,
    GUMBO_TAG_TH,         GUMBO_TAG_THEAD,    GUMBO_TAG_TITLE,     GUMBO_TAG_TR,
    GUMBO_TAG_TRACK,      GUMBO_TAG_UL,       GUMBO_TAG_WBR,       GUMBO_TAG_XMP,
};
// The elements that end the default scope: an end tag inside a td does not reach a div opened
// outside it. The button, list and table scopes are told apart by bits of their own.
constexpr GumboTag kScopeTags[] = {GUMBO_TAG_APPLET,  GUMBO_TAG_CAPTION, GUMBO_TAG_HTML,
                                   GUMBO_TAG_TABLE,   GUMBO_TAG_TD,      GUMBO_TAG_TH,
                                   GUMBO_TAG_MARQUEE, GUMBO_TAG_OBJECT,  GUMBO_TAG_TEMPLATE};
// MathML elements whose content is read as HTML again.
constexpr GumboTag kMathTextIntegration[] = {GUMBO_TAG_MI, GUMBO_TAG_MO, GUMBO_TAG_MN, GUMBO_TAG_MS,
                                             GUMBO_TAG_MTEXT};
constexpr GumboTag kSvgIntegration[] = {GUMBO_TAG_FOREIGNOBJECT, GUMBO_TAG_DESC, GUMBO_TAG_TITLE};
// htmlEnd picks its rules by the innermost of these. select has to be among them, as its end tags
// are handled before all others.
constexpr GumboTag kModeTags[] = {GUMBO_TAG_SELECT, GUMBO_TAG_TD,      GUMBO_TAG_TH,
                                  GUMBO_TAG_TR,     GUMBO_TAG_TBODY,   GUMBO_TAG_THEAD,
                                  GUMBO_TAG_TFOOT,  GUMBO_TAG_CAPTION, GUMBO_TAG_COLGROUP,
                                  GUMBO_TAG_TABLE,  GUMBO_TAG_TEMPLATE};
constexpr GumboTag kFormattingTags[] = {
    GUMBO_TAG_A,      GUMBO_TAG_B,      GUMBO_TAG_BIG,  GUMBO_TAG_CODE, GUMBO_TAG_EM,
    GUMBO_TAG_FONT,   GUMBO_TAG_I,      GUMBO_TAG_NOBR, GUMBO_TAG_S,    GUMBO_TAG_SMALL,
    GUMBO_TAG_STRIKE, GUMBO_TAG_STRONG, GUMBO_TAG_TT,   GUMBO_TAG_U};
/// Start tags that end SVG or MathML and go on as HTML.
constexpr GumboTag kForeignBreakout[] = {
    GUMBO_TAG_B,      GUMBO_TAG_BIG,    GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_BODY,  GUMBO_TAG_BR,
    GUMBO_TAG_CENTER, GUMBO_TAG_CODE,   GUMBO_TAG_DD,         GUMBO_TAG_DIV,   GUMBO_TAG_DL,
    GUMBO_TAG_DT,     GUMBO_TAG_EM,     GUMBO_TAG_EMBED,      GUMBO_TAG_H1,    GUMBO_TAG_H2,
    GUMBO_TAG_H3,     GUMBO_TAG_H4,     GUMBO_TAG_H5,         GUMBO_TAG_H6,    GUMBO_TAG_HEAD,
    GUMBO_TAG_HR,     GUMBO_TAG_I,      GUMBO_TAG_IMG,        GUMBO_TAG_LI,    GUMBO_TAG_LISTING,
    GUMBO_TAG_MENU,   GUMBO_TAG_META,   GUMBO_TAG_NOBR,       GUMBO_TAG_OL,    GUMBO_TAG_P,
    GUMBO_TAG_PRE,    GUMBO_TAG_RUBY,   GUMBO_TAG_S,          GUMBO_TAG_SMALL, GUMBO_TAG_SPAN,
    GUMBO_TAG_STRONG, GUMBO_TAG_STRIKE, GUMBO_TAG_SUB,        GUMBO_TAG_SUP,   GUMBO_TAG_TABLE,
    GUMBO_TAG_TT,     GUMBO_TAG_U,      GUMBO_TAG_UL,         GUMBO_TAG_VAR};
/// Elements that never have content: nothing stays open for them.
constexpr GumboTag kVoidTags[] = {
    GUMBO_TAG_AREA,  GUMBO_TAG_BASE,   GUMBO_TAG_BASEFONT, GUMBO_TAG_BGSOUND, GUMBO_TAG_BR,
    GUMBO_TAG_COL,   GUMBO_TAG_EMBED,  GUMBO_TAG_FRAME,    GUMBO_TAG_HR,      GUMBO_TAG_IMAGE,
    GUMBO_TAG_IMG,   GUMBO_TAG_INPUT,  GUMBO_TAG_KEYGEN,   GUMBO_TAG_LINK,    GUMBO_TAG_META,
    GUMBO_TAG_PARAM, GUMBO_TAG_SOURCE, GUMBO_TAG_TRACK,    GUMBO_TAG_WBR,     GUMBO_TAG_ISINDEX};
/// Start tags after which <p> is closed, if one is open in button scope.
constexpr GumboTag kClosingP[] = {
    GUMBO_TAG_ADDRESS, GUMBO_TAG_ARTICLE,  GUMBO_TAG_ASIDE,      GUMBO_TAG_BLOCKQUOTE,
    GUMBO_TAG_CENTER,  GUMBO_TAG_DETAILS,  GUMBO_TAG_DIR,        GUMBO_TAG_DIV,
    GUMBO_TAG_DL,      GUMBO_TAG_FIELDSET, GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE,
    GUMBO_TAG_FOOTER,  GUMBO_TAG_HEADER,   GUMBO_TAG_HGROUP,     GUMBO_TAG_MAIN,
    GUMBO_TAG_MENU,    GUMBO_TAG_NAV,      GUMBO_TAG_OL,         GUMBO_TAG_P,
    GUMBO_TAG_SECTION, GUMBO_TAG_SUMMARY,  GUMBO_TAG_UL,         GUMBO_TAG_PRE,
    GUMBO_TAG_LISTING, GUMBO_TAG_FORM};
/// End tags that close their element when it is in scope.
constexpr GumboTag kClosedInScope[] = {
    GUMBO_TAG_ADDRESS, GUMBO_TAG_ARTICLE, GUMBO_TAG_ASIDE,    GUMBO_TAG_BLOCKQUOTE,
    GUMBO_TAG_BUTTON,  GUMBO_TAG_CENTER,  GUMBO_TAG_DETAILS,  GUMBO_TAG_DIR,
    GUMBO_TAG_DIV,     GUMBO_TAG_DL,      GUMBO_TAG_FIELDSET, GUMBO_TAG_FIGCAPTION,
    GUMBO_TAG_FIGURE,  GUMBO_TAG_FOOTER,  GUMBO_TAG_HEADER,   GUMBO_TAG_HGROUP,
    GUMBO_TAG_LISTING, GUMBO_TAG_MAIN,    GUMBO_TAG_MENU,     GUMBO_TAG_NAV,
    GUMBO_TAG_OL,      GUMBO_TAG_PRE,     GUMBO_TAG_SECTION,  GUMBO_TAG_SUMMARY,
    GUMBO_TAG_UL,      GUMBO_TAG_DD,      GUMBO_TAG_DT,       GUMBO_TAG_APPLET,
    GUMBO_TAG_MARQUEE, GUMBO_TAG_OBJECT,  GUMBO_TAG_TEMPLATE};

// The array's length is deduced from the argument, so a list can grow without a count to keep in
// step. The search is linear, which costs nothing at run time for the table and little for the
// short lists of ForeignClasses.
template <std::size_t N> constexpr bool In(GumboTag tag, const GumboTag (&list)[N]) {
    return std::find(std::begin(list), std::end(list), tag) != std::end(list);
}

constexpr std::array<TagFacts, GUMBO_TAG_LAST + 1> MakeHtmlFacts() {
    std::array<TagFacts, GUMBO_TAG_LAST + 1> facts{};
    // Runs up to and including GUMBO_TAG_LAST, to fill every slot. GUMBO_TAG_UNKNOWN is in none of
    // the lists, so its record has just the kHtmlElement bit and no flag.
    for (int t = 0; t <= GUMBO_TAG_LAST; ++t) {
        const auto tag = static_cast<GumboTag>(t);
        TagFacts& f = facts[t];
        // ForeignClasses does not set this bit, so it tells HTML elements from SVG and MathML
        // ones.
        f.classes = 1u << kHtmlElement;
        const bool special = In(tag, kSpecialTags);
        if (special)
            f.classes |= 1u << kSpecial;
        // address, div and p are special but do not stop the search for an open item: in
        // <li><div><li> the second li closes the first, and the div with it.
        if (special && tag != GUMBO_TAG_ADDRESS && tag != GUMBO_TAG_DIV && tag != GUMBO_TAG_P) {
            // An li must not be its own stop. inBodyStart closes one only if its index is greater
            // than that of the nearest stop, and the two would be equal.
            if (tag != GUMBO_TAG_LI)
                f.classes |= 1u << kLiStop;
            // dd and dt are left out for the same reason, both for either, since each closes the
            // other. An li does stop them, so a dd inside a nested list item leaves the outer dd
            // open.
            if (tag != GUMBO_TAG_DD && tag != GUMBO_TAG_DT)
                f.classes |= 1u << kDdStop;
        }
        if (In(tag, kScopeTags))
            f.classes |= 1u << kScope;
        // Added to kScope only in the search for a p, so that a </p> inside a button does not
        // close a p around the button.
        if (tag == GUMBO_TAG_BUTTON)
            f.classes |= 1u << kButton;
        // Added to kScope in the search for an li: a </li> in an inner list does not close the
        // item that holds the list.
        if (tag == GUMBO_TAG_OL || tag == GUMBO_TAG_UL)
            f.classes |= 1u << kList;
        // Cells and captions are not in it, unlike in kScope, so a </table> inside a td finds its
        // table and closes the cell on the way.
        if (tag == GUMBO_TAG_HTML || tag == GUMBO_TAG_TABLE || tag == GUMBO_TAG_TEMPLATE)
            f.classes |= 1u << kTableScope;
        // Relies on gumbo numbering h1 to h6 in a row. With one class for all six, htmlEnd lets
        // </h2> close an open h1.
        if (tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6)
            f.classes |= 1u << kHeading;
        if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH)
            f.classes |= 1u << kCell;
        if (In(tag, kModeTags))
            f.classes |= 1u << kMode;
        f.formatting = In(tag, kFormattingTags);
        // font is not in the list: in the standard it breaks out only with certain attributes,
        // which the tag alone does not show.
        f.breakout = In(tag, kForeignBreakout);
        f.isVoid = In(tag, kVoidTags);
        // Headings, li, table and xmp are not in this list, because inBodyStart closes the p in
        // their own cases.
        f.closesP = In(tag, kClosingP);
        f.closedInScope = In(tag, kClosedInScope);
    }
    return facts;
}
constexpr std::array<TagFacts, GUMBO_TAG_LAST + 1> kHtmlFacts = MakeHtmlFacts();

} // namespace

const TagFacts& HtmlTagFacts(GumboTag tag) noexcept {
    // A number out of range gets the record of an unknown element, so the reference is valid for
    // whatever is passed. It refers to the constant table and can be kept.
    return kHtmlFacts[tag < 0 || tag > GUMBO_TAG_LAST ? GUMBO_TAG_UNKNOWN : tag];
}

std::uint16_t ForeignClasses(GumboTag tag, Space space, bool htmlInside) noexcept {
    // What HTML inside such an element must not look past: searches for a scope, a special element
    // or an open list item end here.
    constexpr std::uint16_t kBoundary =
        (1u << kScope) | (1u << kSpecial) | (1u << kLiStop) | (1u << kDdStop);
    // The namespace is tested along with the tag, as a title is an integration point in SVG but
    // not in MathML.
    if ((space == kMath && In(tag, kMathTextIntegration)) ||
        (space == kSvg && In(tag, kSvgIntegration)))
        return kBoundary | (1u << kIntegration);
    // annotation-xml is a boundary in either case, but its content is read as HTML only if
    // htmlInside is set.
    if (space == kMath && tag == GUMBO_TAG_ANNOTATION_XML)
        return kBoundary | (htmlInside ? 1u << kIntegration : 0);
    // Other foreign elements have no class, so a search by class passes over them to the HTML
    // elements around.
    return 0;
}

} // namespace lexiquant::detail
