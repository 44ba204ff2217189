#include "analysis/documents/html_parse_cost.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace lexiquant {

namespace {

// What the parser's looks cost, as so many of its cheapest: whether an element is in the stack of
// open elements, which it asks for each character while a formatting element is open (some
// 0.25 ns an element here).
constexpr std::uint64_t kPointerStep = 1;
/// An element's tag against a scope's lists.
constexpr std::uint64_t kScopeStep = 8;
/// An element's name against an end tag's; an attribute's name against another's.
constexpr std::uint64_t kNameStep = 16;

// ---- The element classes of the HTML standard's tree building, as far as the depth goes ----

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
constexpr GumboTag kScopeTags[] = {GUMBO_TAG_APPLET,  GUMBO_TAG_CAPTION, GUMBO_TAG_HTML,
                                   GUMBO_TAG_TABLE,   GUMBO_TAG_TD,      GUMBO_TAG_TH,
                                   GUMBO_TAG_MARQUEE, GUMBO_TAG_OBJECT,  GUMBO_TAG_TEMPLATE};
constexpr GumboTag kMathTextIntegration[] = {GUMBO_TAG_MI, GUMBO_TAG_MO, GUMBO_TAG_MN, GUMBO_TAG_MS,
                                             GUMBO_TAG_MTEXT};
constexpr GumboTag kSvgIntegration[] = {GUMBO_TAG_FOREIGNOBJECT, GUMBO_TAG_DESC, GUMBO_TAG_TITLE};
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

template <std::size_t N> constexpr bool In(GumboTag tag, const GumboTag (&list)[N]) {
    return std::find(std::begin(list), std::end(list), tag) != std::end(list);
}

struct TagFacts {
    std::uint16_t classes = 0;
    bool formatting = false, breakout = false, isVoid = false, closesP = false,
         closedInScope = false;
};

constexpr std::array<TagFacts, GUMBO_TAG_LAST + 1> MakeHtmlFacts() {
    std::array<TagFacts, GUMBO_TAG_LAST + 1> facts{};
    for (int t = 0; t <= GUMBO_TAG_LAST; ++t) {
        const auto tag = static_cast<GumboTag>(t);
        TagFacts& f = facts[t];
        f.classes = 1u << kHtmlElement;
        const bool special = In(tag, kSpecialTags);
        if (special)
            f.classes |= 1u << kSpecial;
        if (special && tag != GUMBO_TAG_ADDRESS && tag != GUMBO_TAG_DIV && tag != GUMBO_TAG_P) {
            if (tag != GUMBO_TAG_LI)
                f.classes |= 1u << kLiStop;
            if (tag != GUMBO_TAG_DD && tag != GUMBO_TAG_DT)
                f.classes |= 1u << kDdStop;
        }
        if (In(tag, kScopeTags))
            f.classes |= 1u << kScope;
        if (tag == GUMBO_TAG_BUTTON)
            f.classes |= 1u << kButton;
        if (tag == GUMBO_TAG_OL || tag == GUMBO_TAG_UL)
            f.classes |= 1u << kList;
        if (tag == GUMBO_TAG_HTML || tag == GUMBO_TAG_TABLE || tag == GUMBO_TAG_TEMPLATE)
            f.classes |= 1u << kTableScope;
        if (tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6)
            f.classes |= 1u << kHeading;
        if (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH)
            f.classes |= 1u << kCell;
        if (In(tag, kModeTags))
            f.classes |= 1u << kMode;
        f.formatting = In(tag, kFormattingTags);
        f.breakout = In(tag, kForeignBreakout);
        f.isVoid = In(tag, kVoidTags);
        f.closesP = In(tag, kClosingP);
        f.closedInScope = In(tag, kClosedInScope);
    }
    return facts;
}
constexpr std::array<TagFacts, GUMBO_TAG_LAST + 1> kHtmlFacts = MakeHtmlFacts();

/// `htmlInside`: an annotation-xml whose encoding is HTML's, where HTML goes on.
std::uint16_t ForeignClasses(GumboTag tag, Space space, bool htmlInside) {
    constexpr std::uint16_t kBoundary =
        (1u << kScope) | (1u << kSpecial) | (1u << kLiStop) | (1u << kDdStop);
    if ((space == kMath && In(tag, kMathTextIntegration)) ||
        (space == kSvg && In(tag, kSvgIntegration)))
        return kBoundary | (1u << kIntegration);
    if (space == kMath && tag == GUMBO_TAG_ANNOTATION_XML)
        return kBoundary | (htmlInside ? 1u << kIntegration : 0);
    return 0;
}

// ---- The tree: the stack of open elements and the list of active formatting elements ----

/// An element's name as gumbo tells names apart: by their tags, all the names it does not know
/// being one (its end tag </x-b> closes an open <x-a>).
struct Name {
    GumboTag tag = GUMBO_TAG_UNKNOWN;
    bool operator==(const Name&) const = default;
};

struct Open {
    Name name;
    Space space;
    std::uint16_t classes;
    std::int32_t formatting; ///< its entry in the list of formatting elements, or -1
                             /// For SVG and MathML elements, a hash of the name as written, which
                             /// their end tags are
    /// matched by.
    std::uint64_t foreignName = 0;
    /// A template's insertion mode, as the tag of the element whose mode it is: TEMPLATE
    /// before its first start tag, then TABLE, COLGROUP, TBODY, TR or UNKNOWN for the body.
    GumboTag templateMode = GUMBO_TAG_TEMPLATE;
    bool selectInTable = false;
};

struct Formatting {
    Name name;
    std::uint64_t attributes = 0; ///< a hash of its attributes, whatever their order
    std::uint64_t attributeCount = 0;
    std::int32_t open = -1; ///< where it is open in the stack, or -1 when it is not
    bool marker = false;
    bool removed = false;
};

class TreeModel {
public:
    TreeModel(HtmlParseCost& cost, std::uint64_t workLimit, std::uint64_t elementLimit)
        : cost_(cost), workLimit_(workLimit), elementLimit_(elementLimit) {
        push({GUMBO_TAG_HTML}, kHtml);
        push({GUMBO_TAG_BODY}, kHtml);
    }

    bool stopped() const { return cost_.stopped; }

    /// What the tokenizer reads after a start tag.
    enum class Content { Markup, RawText, Rcdata, ScriptData, Plaintext };

    struct Tag {
        Name name;
        std::uint64_t attributes = 0;
        std::uint64_t attributeCount = 0;
        /// A hash of the name as written, lower case, for a tag gumbo does not know.
        std::uint64_t foreignName = 0;
        /// An end tag of just its name, so that SVG and MathML elements may match it.
        bool bare = false;
        bool htmlEncoding = false; ///< encoding="text/html" or "application/xhtml+xml"
        bool selfClosing = false;
        bool fontBreaksOut = false; ///< a font with color, face or size
    };

    /// A doctype: only one before anything else counts. Quirks mode keeps a <p> open around a
    /// <table>; a page is taken to be in it unless its doctype is HTML5's or XHTML's.
    void doctype(bool standards) {
        if (!contentSeen_)
            quirks_ = !standards;
        contentSeen_ = true;
    }
    /// Whether a <![CDATA[ section opens here: only in SVG and MathML, else it is a comment.
    bool inForeign() const { return top().space != kHtml; }

    Content startTag(const Tag& tag) {
        contentSeen_ = true;
        compactFormattingIfSparse();
        chargeAttributes(tag.attributeCount);
        if (tag.name.tag == GUMBO_TAG_HTML || tag.name.tag == GUMBO_TAG_BODY) {
            // Their attributes join those of the one element there is, each looked for first.
            std::uint64_t& joined =
                tag.name.tag == GUMBO_TAG_HTML ? htmlAttributes_ : bodyAttributes_;
            charge(kNameStep * tag.attributeCount * joined);
            joined += tag.attributeCount;
        }
        if (inForeignContent() && !foreignBreakout(tag))
            return foreignStart(tag);
        return htmlStart(tag);
    }

    void endTag(const Tag& tag) {
        compactFormattingIfSparse();
        chargeAttributes(tag.attributeCount);
        if (top().space != kHtml) {
            // Gumbo matches the end tag's text between "</" and ">" with the element's name:
            // one with anything after its name matches none, and goes to the body's rules.
            if (!tag.bare) {
                htmlEnd(tag.name);
                return;
            }
            // SVG and MathML end tags close the nearest element of their name (compared as
            // written where gumbo does not know it), if no HTML element comes first.
            for (std::int64_t at = std::int64_t(stack_.size()) - 1; at >= 2; --at) {
                charge(kNameStep);
                const Open& open = stack_[at];
                if (open.space == kHtml)
                    break;
                if (open.name == tag.name && open.foreignName == tag.foreignName) {
                    popFrom(at);
                    return;
                }
            }
        }
        htmlEnd(tag.name);
    }

    void text(std::size_t characters, bool blank) {
        if (characters == 0)
            return;
        contentSeen_ |= !blank;
        if (inForeignContent())
            return;
        const GumboTag mode = modeTag();
        if (mode == GUMBO_TAG_SELECT)
            return;
        if (mode == GUMBO_TAG_COLGROUP && !blank) {
            if (top().name.tag == GUMBO_TAG_COLGROUP)
                popTop();
        }
        if (blank && (mode == GUMBO_TAG_TABLE || mode == GUMBO_TAG_TBODY ||
                      mode == GUMBO_TAG_THEAD || mode == GUMBO_TAG_TFOOT || mode == GUMBO_TAG_TR))
            return;
        reconstruct();
        // Each character makes the parser ask whether the last formatting element is open.
        if (lastFormattingOpenLook())
            charge(kPointerStep * characters * depth());
    }

private:
    // ---- the stack ----

    std::uint64_t depth() const { return stack_.size(); }
    const Open& top() const { return stack_.back(); }

    std::vector<std::uint32_t>& positionsOf(const Name& name, Space space) {
        return positions_[space * kTagCount + name.tag];
    }
    std::int64_t nearest(const Name& name, Space space = kHtml) const {
        const std::vector<std::uint32_t>& positions = positions_[space * kTagCount + name.tag];
        return positions.empty() ? -1 : std::int64_t{positions.back()};
    }
    std::int64_t nearestClass(ElementClass c) const {
        return classes_[c].empty() ? -1 : std::int64_t{classes_[c].back()};
    }
    /// How many elements the parser looks at from the top of the stack down to `at`.
    std::uint64_t distanceTo(std::int64_t at) const {
        return depth() - static_cast<std::uint64_t>(std::clamp<std::int64_t>(at, 0, depth()));
    }
    /// Whether the element at `at` is in the scope that the classes `boundaries` end.
    bool inScope(std::int64_t at, std::initializer_list<ElementClass> boundaries) {
        std::int64_t boundary = -1;
        for (const ElementClass c : boundaries)
            boundary = std::max(boundary, nearestClass(c));
        charge(kScopeStep * distanceTo(std::max(at, boundary)));
        return at >= 0 && at >= boundary;
    }
    bool inDefaultScope(std::int64_t at) { return inScope(at, {kScope}); }
    bool inTableScope(std::int64_t at) { return inScope(at, {kTableScope}); }

    std::int64_t push(const Name& name, Space space, std::int32_t formatting = -1,
                      std::uint64_t foreignName = 0, bool htmlInside = false) {
        if (++cost_.elements > elementLimit_)
            stop();
        const std::uint16_t classes = space == kHtml ? kHtmlFacts[name.tag].classes
                                                     : ForeignClasses(name.tag, space, htmlInside);
        return pushOpen({name, space, classes, formatting, foreignName});
    }
    std::int64_t pushOpen(const Open& open) {
        const auto at = static_cast<std::uint32_t>(stack_.size());
        stack_.push_back(open);
        positionsOf(open.name, open.space).push_back(at);
        for (unsigned c = 0; c < kClassCount; ++c)
            if (open.classes & (1u << c))
                classes_[c].push_back(at);
        if (open.formatting >= 0 && !formatting_[open.formatting].removed)
            formatting_[open.formatting].open = std::int32_t(at);
        cost_.deepest = std::max<std::uint32_t>(cost_.deepest, at + 1);
        return at;
    }
    /// Changes the stack from `at` up, as `edit` changes a copy of that part: the parser takes
    /// elements out of the middle of its stack and puts others in.
    template <typename Edit> void rebuildFrom(std::int64_t at, Edit edit) {
        std::vector<Open> part(stack_.begin() + at, stack_.end());
        while (std::int64_t(stack_.size()) > at)
            popTop();
        edit(part);
        for (const Open& open : part)
            pushOpen(open);
    }
    void eraseFromStack(std::int64_t at) {
        if (at < 2)
            return;
        rebuildFrom(at, [](std::vector<Open>& part) { part.erase(part.begin()); });
    }
    /// The nearest special element above `at`, or -1.
    std::int64_t firstSpecialAbove(std::int64_t at) const {
        const std::vector<std::uint32_t>& special = classes_[kSpecial];
        const auto found = std::upper_bound(special.begin(), special.end(), std::uint32_t(at));
        return found == special.end() ? -1 : std::int64_t{*found};
    }
    void popTop() {
        const Open open = stack_.back();
        stack_.pop_back();
        positionsOf(open.name, open.space).pop_back();
        for (unsigned c = 0; c < kClassCount; ++c)
            if (open.classes & (1u << c))
                classes_[c].pop_back();
        if (open.formatting >= 0 &&
            formatting_[open.formatting].open == std::int64_t(stack_.size()))
            formatting_[open.formatting].open = -1;
    }
    /// Pops the element at `at` and all above it; html and body stay.
    void popFrom(std::int64_t at) {
        at = std::max<std::int64_t>(at, 2);
        while (std::int64_t(stack_.size()) > at)
            popTop();
    }
    void popWhileTopIsNot(std::initializer_list<GumboTag> tags) {
        while (stack_.size() > 2 &&
               !(top().space == kHtml &&
                 std::find(tags.begin(), tags.end(), top().name.tag) != tags.end()))
            popTop();
    }
    void closePInButtonScope() {
        const std::int64_t p = nearest({GUMBO_TAG_P});
        if (inScope(p, {kScope, kButton}))
            popFrom(p);
    }

    // ---- the list of active formatting elements ----

    void addMarker() { formatting_.push_back({{}, 0, 0, -1, true, false}); }
    void clearToLastMarker() {
        while (!formatting_.empty()) {
            const bool marker = formatting_.back().marker;
            dropLastFormatting();
            if (marker)
                break;
        }
    }
    void dropLastFormatting() {
        const Formatting& last = formatting_.back();
        if (last.open >= 0)
            stack_[last.open].formatting = -1;
        if (last.removed)
            --removed_;
        formatting_.pop_back();
    }
    void removeFormatting(std::int64_t at) {
        Formatting& entry = formatting_[at];
        if (entry.open >= 0)
            stack_[entry.open].formatting = -1;
        entry.open = -1;
        entry.removed = true;
        ++removed_;
        while (!formatting_.empty() && formatting_.back().removed)
            dropLastFormatting();
    }
    /// Between tokens, when no copy of the stack holds the list's places.
    void compactFormattingIfSparse() {
        if (removed_ > 64 && removed_ * 2 > formatting_.size())
            compactFormatting();
    }
    void compactFormatting() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < formatting_.size(); ++i) {
            if (formatting_[i].removed)
                continue;
            formatting_[kept] = formatting_[i];
            if (formatting_[kept].open >= 0)
                stack_[formatting_[kept].open].formatting = std::int32_t(kept);
            ++kept;
        }
        formatting_.resize(kept);
        removed_ = 0;
    }
    /// The last entry of `name` after the last marker, or -1; the parser walks there too.
    std::int64_t findFormatting(const Name& name) {
        for (std::int64_t i = std::int64_t(formatting_.size()) - 1; i >= 0; --i) {
            charge(kPointerStep);
            const Formatting& entry = formatting_[i];
            if (entry.marker)
                break;
            if (!entry.removed && entry.name == name)
                return i;
        }
        return -1;
    }
    void addFormatting(const Tag& tag) {
        // Noah's Ark: of elements alike (name and attributes) after the last marker, three at
        // most stay in the list.
        int alike = 0;
        std::int64_t earliest = -1;
        for (std::int64_t i = std::int64_t(formatting_.size()) - 1; i >= 0; --i) {
            charge(kPointerStep);
            const Formatting& entry = formatting_[i];
            if (entry.marker)
                break;
            if (!entry.removed && entry.name == tag.name)
                charge(kNameStep * tag.attributeCount * entry.attributeCount);
            if (!entry.removed && entry.name == tag.name && entry.attributes == tag.attributes) {
                ++alike;
                earliest = i;
            }
        }
        reconstruct();
        if (alike >= 3)
            removeFormatting(earliest);
        const auto entry = std::int32_t(formatting_.size());
        formatting_.push_back({tag.name, tag.attributes, tag.attributeCount, -1, false, false});
        push(tag.name, kHtml, entry);
    }
    bool lastFormattingOpenLook() const {
        return !formatting_.empty() && !formatting_.back().marker;
    }
    /// Opens again the formatting elements that were closed with other elements.
    void reconstruct() {
        if (formatting_.empty() || formatting_.back().marker)
            return;
        // Whether an entry is open the parser finds by looking through the whole stack.
        charge(kPointerStep * depth());
        std::int64_t i = std::int64_t(formatting_.size()) - 1;
        if (formatting_[i].open >= 0)
            return;
        while (i > 0 && !formatting_[i - 1].marker && formatting_[i - 1].open < 0) {
            charge(kPointerStep * depth());
            --i;
        }
        for (; i < std::int64_t(formatting_.size()) && !stopped(); ++i) {
            Formatting& entry = formatting_[i];
            if (entry.removed || entry.marker)
                continue;
            entry.open = std::int32_t(push(entry.name, kHtml, std::int32_t(i)));
        }
    }
    /// The adoption agency as gumbo runs it, as far as the stack goes: a formatting element
    /// closes when nothing special was opened inside it; else it leaves the stack with up to
    /// three elements just below the first special element inside it that are no formatting
    /// elements, and a new one of it opens inside that special element; eight rounds.
    void adoptionAgency(const Name& name) {
        for (int round = 0; round < 8; ++round) {
            const std::int64_t entry = findFormatting(name);
            if (entry < 0) {
                if (round == 0)
                    anyOtherEnd(name);
                return;
            }
            const std::int64_t open = formatting_[entry].open;
            charge(2 * kPointerStep * depth());
            if (open < 0) {
                removeFormatting(entry);
                return;
            }
            if (!inDefaultScope(open))
                return;
            const std::int64_t furthest = firstSpecialAbove(open);
            if (furthest < 0) {
                popFrom(open);
                removeFormatting(entry);
                return;
            }
            charge(kScopeStep * depth());
            rebuildFrom(open, [&](std::vector<Open>& part) {
                // Gumbo looks at three elements at most below the furthest block: those that
                // are not formatting elements leave the stack; the others, and all further
                // down, stay.
                const std::size_t block = furthest - open;
                std::vector<bool> leaves(block, false);
                for (std::size_t k = block - 1, looked = 0; k >= 1 && looked < 3; --k, ++looked)
                    leaves[k] = part[k].formatting < 0;
                std::vector<Open> edited;
                for (std::size_t k = 1; k < block; ++k)
                    if (!leaves[k])
                        edited.push_back(part[k]);
                edited.push_back(part[block]);
                edited.push_back(part[0]); // the formatting element, new, in the same entry
                edited.insert(edited.end(), part.begin() + block + 1, part.end());
                part = std::move(edited);
            });
        }
    }

    // ---- the insertion mode ----

    bool inForeignContent() const {
        return top().space != kHtml && !(top().classes & (1u << kIntegration));
    }
    bool foreignBreakout(const Tag& tag) const {
        return tag.name.tag != GUMBO_TAG_UNKNOWN &&
               (kHtmlFacts[tag.name.tag].breakout ||
                (tag.name.tag == GUMBO_TAG_FONT && tag.fontBreaksOut));
    }
    /// The tag of the element that decides the insertion mode: the nearest select, table part
    /// or template; UNKNOWN for "in body".
    GumboTag modeTag() const {
        const std::int64_t at = nearestClass(kMode);
        if (at < 0)
            return GUMBO_TAG_UNKNOWN;
        const Open& open = stack_[at];
        return open.name.tag == GUMBO_TAG_TEMPLATE ? open.templateMode : open.name.tag;
    }

    Content foreignStart(const Tag& tag) {
        const Space space = top().space;
        if (!tag.selfClosing)
            push(tag.name, space, -1, tag.foreignName, tag.htmlEncoding);
        else
            ++cost_.elements;
        return Content::Markup;
    }

    Content htmlStart(const Tag& tag) {
        if (inForeignContent()) {
            // A breakout tag ends the foreign elements.
            while (stack_.size() > 2 && inForeignContent())
                popTop();
        }
        switch (modeTag()) {
        case GUMBO_TAG_SELECT:
            return inSelectStart(tag);
        case GUMBO_TAG_TABLE:
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TFOOT:
        case GUMBO_TAG_TR:
            return inTableStart(tag);
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
        case GUMBO_TAG_CAPTION:
            if (isTablePart(tag.name.tag)) {
                const std::int64_t cell =
                    std::max(nearestClass(kCell), nearest({GUMBO_TAG_CAPTION}));
                if (inTableScope(cell)) {
                    popFrom(cell);
                    clearToLastMarker();
                    return htmlStart(tag);
                }
                return Content::Markup;
            }
            return inBodyStart(tag);
        case GUMBO_TAG_TEMPLATE: {
            // A template's first start tag decides how it goes on: as a table, a column group,
            // a row group or a row would take what follows, or as the body.
            GumboTag mode = GUMBO_TAG_UNKNOWN;
            switch (tag.name.tag) {
            case GUMBO_TAG_BASE:
            case GUMBO_TAG_BASEFONT:
            case GUMBO_TAG_BGSOUND:
            case GUMBO_TAG_LINK:
            case GUMBO_TAG_META:
            case GUMBO_TAG_NOFRAMES:
            case GUMBO_TAG_SCRIPT:
            case GUMBO_TAG_STYLE:
            case GUMBO_TAG_TEMPLATE:
            case GUMBO_TAG_TITLE:
                return inBodyStart(tag);
            case GUMBO_TAG_CAPTION:
            case GUMBO_TAG_COLGROUP:
            case GUMBO_TAG_TBODY:
            case GUMBO_TAG_TFOOT:
            case GUMBO_TAG_THEAD:
                mode = GUMBO_TAG_TABLE;
                break;
            case GUMBO_TAG_COL:
                mode = GUMBO_TAG_COLGROUP;
                break;
            case GUMBO_TAG_TR:
                mode = GUMBO_TAG_TBODY;
                break;
            case GUMBO_TAG_TD:
            case GUMBO_TAG_TH:
                mode = GUMBO_TAG_TR;
                break;
            default:
                break;
            }
            stack_[nearestClass(kMode)].templateMode = mode;
            return htmlStart(tag);
        }
        case GUMBO_TAG_COLGROUP:
            if (tag.name.tag == GUMBO_TAG_COL) {
                ++cost_.elements;
                return Content::Markup;
            }
            if (top().name.tag == GUMBO_TAG_COLGROUP) {
                popTop();
                return htmlStart(tag);
            }
            return inBodyStart(tag);
        default:
            return inBodyStart(tag);
        }
    }

    static bool isTablePart(GumboTag tag) {
        switch (tag) {
        case GUMBO_TAG_CAPTION:
        case GUMBO_TAG_COL:
        case GUMBO_TAG_COLGROUP:
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TFOOT:
        case GUMBO_TAG_TH:
        case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TR:
            return true;
        default:
            return false;
        }
    }

    Content inSelectStart(const Tag& tag) {
        switch (tag.name.tag) {
        case GUMBO_TAG_OPTION:
            if (top().name.tag == GUMBO_TAG_OPTION)
                popTop();
            push(tag.name, kHtml);
            return Content::Markup;
        case GUMBO_TAG_OPTGROUP:
            if (top().name.tag == GUMBO_TAG_OPTION)
                popTop();
            if (top().name.tag == GUMBO_TAG_OPTGROUP)
                popTop();
            push(tag.name, kHtml);
            return Content::Markup;
        case GUMBO_TAG_SELECT:
            popFrom(nearest({GUMBO_TAG_SELECT}));
            return Content::Markup;
        case GUMBO_TAG_INPUT:
        case GUMBO_TAG_KEYGEN:
        case GUMBO_TAG_TEXTAREA:
            popFrom(nearest({GUMBO_TAG_SELECT}));
            return htmlStart(tag);
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_TEMPLATE:
            return inBodyStart(tag);
        default:
            // Gumbo ignores the rest, a style too.
            if (isTablePart(tag.name.tag) || tag.name.tag == GUMBO_TAG_TABLE) {
                // In a select in a table, table tags close the select.
                const std::int64_t select = nearest({GUMBO_TAG_SELECT});
                if (select >= 0 && stack_[select].selectInTable) {
                    popFrom(select);
                    return htmlStart(tag);
                }
            }
            return Content::Markup;
        }
    }

    void clearToTableContext() {
        popWhileTopIsNot({GUMBO_TAG_TABLE, GUMBO_TAG_TEMPLATE, GUMBO_TAG_HTML});
    }
    void clearToTableBodyContext() {
        popWhileTopIsNot({GUMBO_TAG_TBODY, GUMBO_TAG_TFOOT, GUMBO_TAG_THEAD, GUMBO_TAG_TEMPLATE,
                          GUMBO_TAG_HTML});
    }
    void clearToRowContext() {
        popWhileTopIsNot({GUMBO_TAG_TR, GUMBO_TAG_TEMPLATE, GUMBO_TAG_HTML});
    }

    Content inTableStart(const Tag& tag) {
        const GumboTag mode = modeTag();
        const GumboTag t = tag.name.tag;
        switch (t) {
        case GUMBO_TAG_CAPTION:
        case GUMBO_TAG_COLGROUP:
        case GUMBO_TAG_COL:
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TFOOT:
            if (mode == GUMBO_TAG_TR) {
                // Closes the row first, if there is one.
                const std::int64_t row = nearest({GUMBO_TAG_TR});
                if (!inTableScope(row))
                    return Content::Markup;
                popFrom(row);
                return htmlStart(tag);
            }
            if (mode == GUMBO_TAG_TBODY || mode == GUMBO_TAG_THEAD || mode == GUMBO_TAG_TFOOT) {
                // Closes the row group first, if there is one.
                const std::int64_t group =
                    std::max({nearest({GUMBO_TAG_TBODY}), nearest({GUMBO_TAG_THEAD}),
                              nearest({GUMBO_TAG_TFOOT})});
                if (!inTableScope(group))
                    return Content::Markup;
                popFrom(group);
                return htmlStart(tag);
            }
            clearToTableContext();
            if (t == GUMBO_TAG_COL) {
                push({GUMBO_TAG_COLGROUP}, kHtml);
                ++cost_.elements;
            } else {
                push(tag.name, kHtml);
                if (t == GUMBO_TAG_CAPTION)
                    addMarker();
            }
            return Content::Markup;
        case GUMBO_TAG_TR:
            if (mode == GUMBO_TAG_TR) {
                // Closes the row first, if there is one.
                const std::int64_t row = nearest({GUMBO_TAG_TR});
                if (!inTableScope(row))
                    return Content::Markup;
                popFrom(row);
                return htmlStart(tag);
            }
            if (mode == GUMBO_TAG_TABLE) {
                clearToTableContext();
                push({GUMBO_TAG_TBODY}, kHtml);
            } else {
                clearToTableBodyContext();
                if (top().name.tag == GUMBO_TAG_TR)
                    popTop();
            }
            push(tag.name, kHtml);
            return Content::Markup;
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
            if (mode == GUMBO_TAG_TABLE) {
                clearToTableContext();
                push({GUMBO_TAG_TBODY}, kHtml);
                push({GUMBO_TAG_TR}, kHtml);
            } else if (mode != GUMBO_TAG_TR) {
                clearToTableBodyContext();
                push({GUMBO_TAG_TR}, kHtml);
            } else {
                clearToRowContext();
            }
            push(tag.name, kHtml);
            addMarker();
            return Content::Markup;
        case GUMBO_TAG_TABLE: {
            const std::int64_t table = nearest({GUMBO_TAG_TABLE});
            if (inTableScope(table)) {
                popFrom(table);
                return htmlStart(tag);
            }
            return Content::Markup;
        }
        case GUMBO_TAG_INPUT:
        case GUMBO_TAG_FORM:
            ++cost_.elements;
            return Content::Markup;
        default:
            // Fostered before the table, by the rules of the body.
            return inBodyStart(tag);
        }
    }

    Content inBodyStart(const Tag& tag) {
        const GumboTag t = tag.name.tag;
        if (t == GUMBO_TAG_UNKNOWN) {
            reconstruct();
            push(tag.name, kHtml);
            return Content::Markup;
        }
        const TagFacts& facts = kHtmlFacts[t];
        switch (t) {
        case GUMBO_TAG_HTML:
        case GUMBO_TAG_BODY:
        case GUMBO_TAG_FRAMESET:
        case GUMBO_TAG_HEAD:
        case GUMBO_TAG_CAPTION:
        case GUMBO_TAG_COL:
        case GUMBO_TAG_COLGROUP:
        case GUMBO_TAG_FRAME:
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TFOOT:
        case GUMBO_TAG_TH:
        case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TR:
            return Content::Markup;
        case GUMBO_TAG_STYLE:
        case GUMBO_TAG_NOFRAMES:
        case GUMBO_TAG_XMP:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_NOEMBED:
            if (t == GUMBO_TAG_XMP)
                closePInButtonScope();
            push(tag.name, kHtml);
            return Content::RawText;
        case GUMBO_TAG_SCRIPT:
            push(tag.name, kHtml);
            return Content::ScriptData;
        case GUMBO_TAG_TITLE:
        case GUMBO_TAG_TEXTAREA:
            push(tag.name, kHtml);
            return Content::Rcdata;
        case GUMBO_TAG_TEMPLATE:
            push(tag.name, kHtml);
            addMarker();
            return Content::Markup;
        case GUMBO_TAG_PLAINTEXT:
            closePInButtonScope();
            push(tag.name, kHtml);
            return Content::Plaintext;
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6:
            closePInButtonScope();
            if (top().classes & (1u << kHeading))
                popTop();
            push(tag.name, kHtml);
            return Content::Markup;
        case GUMBO_TAG_FORM:
            if (formOpen_ && nearest({GUMBO_TAG_TEMPLATE}) < 0)
                return Content::Markup;
            closePInButtonScope();
            push(tag.name, kHtml);
            formOpen_ = true;
            return Content::Markup;
        case GUMBO_TAG_LI: {
            const std::int64_t li = nearest({GUMBO_TAG_LI});
            charge(kScopeStep * distanceTo(std::max(li, nearestClass(kLiStop))));
            if (li >= 0 && li > nearestClass(kLiStop))
                popFrom(li);
            closePInButtonScope();
            push(tag.name, kHtml);
            return Content::Markup;
        }
        case GUMBO_TAG_DD:
        case GUMBO_TAG_DT: {
            const std::int64_t item = std::max(nearest({GUMBO_TAG_DD}), nearest({GUMBO_TAG_DT}));
            charge(kScopeStep * distanceTo(std::max(item, nearestClass(kDdStop))));
            if (item >= 0 && item > nearestClass(kDdStop))
                popFrom(item);
            closePInButtonScope();
            push(tag.name, kHtml);
            return Content::Markup;
        }
        case GUMBO_TAG_BUTTON: {
            const std::int64_t button = nearest({GUMBO_TAG_BUTTON});
            if (inDefaultScope(button))
                popFrom(button);
            reconstruct();
            push(tag.name, kHtml);
            return Content::Markup;
        }
        case GUMBO_TAG_A:
            if (findFormatting(tag.name) >= 0) {
                adoptionAgency(tag.name);
                // The parser takes it out of the list and the stack even where the agency
                // left it.
                if (const std::int64_t left = findFormatting(tag.name); left >= 0) {
                    const std::int64_t open = formatting_[left].open;
                    removeFormatting(left);
                    if (open >= 0) {
                        charge(kPointerStep * depth());
                        eraseFromStack(open);
                    }
                }
            }
            addFormatting(tag);
            return Content::Markup;
        case GUMBO_TAG_NOBR:
            reconstruct();
            if (inDefaultScope(nearest(tag.name)))
                adoptionAgency(tag.name);
            addFormatting(tag);
            return Content::Markup;
        case GUMBO_TAG_APPLET:
        case GUMBO_TAG_MARQUEE:
        case GUMBO_TAG_OBJECT:
            reconstruct();
            push(tag.name, kHtml);
            addMarker();
            return Content::Markup;
        case GUMBO_TAG_TABLE:
            if (!quirks_)
                closePInButtonScope();
            push(tag.name, kHtml);
            return Content::Markup;
        case GUMBO_TAG_SELECT: {
            // Opened where a table's mode is, it is a select in a table, which table tags end.
            const GumboTag mode = modeTag();
            reconstruct();
            stack_[push(tag.name, kHtml)].selectInTable =
                mode == GUMBO_TAG_TABLE || mode == GUMBO_TAG_CAPTION || mode == GUMBO_TAG_TBODY ||
                mode == GUMBO_TAG_THEAD || mode == GUMBO_TAG_TFOOT || mode == GUMBO_TAG_TR ||
                mode == GUMBO_TAG_TD || mode == GUMBO_TAG_TH;
            return Content::Markup;
        }
        case GUMBO_TAG_OPTION:
        case GUMBO_TAG_OPTGROUP:
            if (top().name.tag == GUMBO_TAG_OPTION)
                popTop();
            reconstruct();
            push(tag.name, kHtml);
            return Content::Markup;
        case GUMBO_TAG_RB:
        case GUMBO_TAG_RTC:
        case GUMBO_TAG_RP:
        case GUMBO_TAG_RT:
            if (inDefaultScope(nearest({GUMBO_TAG_RUBY})))
                while (
                    top().name.tag == GUMBO_TAG_RB || top().name.tag == GUMBO_TAG_RP ||
                    top().name.tag == GUMBO_TAG_RT ||
                    (top().name.tag == GUMBO_TAG_RTC && (t == GUMBO_TAG_RB || t == GUMBO_TAG_RTC)))
                    popTop();
            push(tag.name, kHtml);
            return Content::Markup;
        case GUMBO_TAG_MATH:
        case GUMBO_TAG_SVG:
            reconstruct();
            if (tag.selfClosing)
                ++cost_.elements;
            else
                push(tag.name, t == GUMBO_TAG_SVG ? kSvg : kMath, -1, tag.foreignName);
            return Content::Markup;
        default:
            break;
        }
        if (facts.isVoid) {
            if (t == GUMBO_TAG_HR)
                closePInButtonScope();
            else
                reconstruct();
            ++cost_.elements;
            return Content::Markup;
        }
        if (facts.closesP) {
            closePInButtonScope();
            push(tag.name, kHtml);
            return Content::Markup;
        }
        if (facts.formatting) {
            addFormatting(tag);
            return Content::Markup;
        }
        reconstruct();
        push(tag.name, kHtml);
        return Content::Markup;
    }

    void htmlEnd(const Name& name) {
        const GumboTag t = name.tag;
        const GumboTag mode = modeTag();
        if (mode == GUMBO_TAG_SELECT) {
            if (t == GUMBO_TAG_OPTION || t == GUMBO_TAG_OPTGROUP) {
                if (top().name.tag == GUMBO_TAG_OPTION)
                    popTop();
                if (t == GUMBO_TAG_OPTGROUP && top().name.tag == GUMBO_TAG_OPTGROUP)
                    popTop();
            } else if (t == GUMBO_TAG_SELECT) {
                popFrom(nearest({GUMBO_TAG_SELECT}));
                resetMode();
            } else if (isTablePart(t) || t == GUMBO_TAG_TABLE) {
                // In a select in a table, the table's end tags close the select first.
                const std::int64_t select = nearest({GUMBO_TAG_SELECT});
                if (select >= 0 && stack_[select].selectInTable && inTableScope(nearest({t}))) {
                    popFrom(select);
                    resetMode();
                    htmlEnd(name);
                }
            }
            return;
        }
        if (isTablePart(t) || t == GUMBO_TAG_TABLE) {
            tableEnd(t);
            return;
        }
        if (t == GUMBO_TAG_UNKNOWN) {
            anyOtherEnd(name);
            return;
        }
        const TagFacts& facts = kHtmlFacts[t];
        switch (t) {
        case GUMBO_TAG_BODY:
        case GUMBO_TAG_HTML:
        case GUMBO_TAG_BR:
            return;
        case GUMBO_TAG_FORM: {
            // The form leaves the stack, wherever it is in it; what is open inside it stays.
            formOpen_ = false;
            const std::int64_t form = nearest(name);
            if (inDefaultScope(form))
                eraseFromStack(form);
            return;
        }
        case GUMBO_TAG_P: {
            const std::int64_t p = nearest(name);
            if (inScope(p, {kScope, kButton}))
                popFrom(p);
            else
                ++cost_.elements;
            return;
        }
        case GUMBO_TAG_LI: {
            const std::int64_t li = nearest(name);
            if (inScope(li, {kScope, kList}))
                popFrom(li);
            return;
        }
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6: {
            const std::int64_t heading = nearestClass(kHeading);
            if (inDefaultScope(heading))
                popFrom(heading);
            return;
        }
        default:
            break;
        }
        if (facts.formatting) {
            adoptionAgency(name);
            return;
        }
        if (t == GUMBO_TAG_TEMPLATE) {
            // Closes the template, whatever scope it is in.
            const std::int64_t at = nearest(name);
            if (at >= 2) {
                popFrom(at);
                clearToLastMarker();
                resetMode();
            }
            return;
        }
        if (facts.closedInScope) {
            const std::int64_t at = nearest(name);
            if (inDefaultScope(at)) {
                popFrom(at);
                if (t == GUMBO_TAG_APPLET || t == GUMBO_TAG_MARQUEE || t == GUMBO_TAG_OBJECT ||
                    t == GUMBO_TAG_TEMPLATE)
                    clearToLastMarker();
            }
            return;
        }
        anyOtherEnd(name);
    }

    void tableEnd(GumboTag t) {
        const std::int64_t at = nearest({t});
        switch (t) {
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
        case GUMBO_TAG_CAPTION:
            if (inTableScope(at)) {
                popFrom(at);
                clearToLastMarker();
            }
            return;
        case GUMBO_TAG_TR:
        case GUMBO_TAG_TBODY:
        case GUMBO_TAG_THEAD:
        case GUMBO_TAG_TFOOT:
        case GUMBO_TAG_TABLE:
            if (inTableScope(at)) {
                // Closing a row group or the table closes the cells and rows in it.
                if (nearestClass(kCell) > at || nearest({GUMBO_TAG_CAPTION}) > at)
                    clearToLastMarker();
                popFrom(at);
                resetMode();
            }
            return;
        default:
            return; // col, colgroup
        }
    }

    void anyOtherEnd(const Name& name) {
        const std::int64_t at = nearest(name);
        charge(kNameStep * distanceTo(std::max(at, nearestClass(kSpecial))));
        if (at >= 0 && at >= nearestClass(kSpecial))
            popFrom(at);
    }

    /// The parser finds its mode again from the top of the stack down.
    void resetMode() { charge(kScopeStep * distanceTo(nearestClass(kMode))); }
    void chargeAttributes(std::uint64_t count) {
        // Each attribute is looked for among those before it, which a repeated one leaves.
        if (count > 1)
            charge(kNameStep * (count * (count - 1) / 2));
    }

    void charge(std::uint64_t steps) {
        cost_.work += steps;
        if (cost_.work > workLimit_)
            stop();
    }
    void stop() { cost_.stopped = true; }

    HtmlParseCost& cost_;
    std::uint64_t workLimit_, elementLimit_;
    std::vector<Open> stack_;
    static constexpr std::size_t kTagCount = GUMBO_TAG_LAST + 1;
    /// Where the elements of each name and namespace are open, the nearest last.
    std::array<std::vector<std::uint32_t>, 3 * kTagCount> positions_;
    std::array<std::vector<std::uint32_t>, kClassCount> classes_;
    std::vector<Formatting> formatting_;
    std::size_t removed_ = 0;
    bool formOpen_ = false;
    bool quirks_ = true, contentSeen_ = false;
    std::uint64_t htmlAttributes_ = 0, bodyAttributes_ = 0;
};

// ---- The tokenizer, as far as tags, comments and the text between them go ----

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::uint64_t Hash(std::string_view bytes, bool lower) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(lower ? Lower(c) : c);
        hash *= 1099511628211ull;
    }
    return hash;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view lower) {
    if (text.size() < lower.size())
        return false;
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (Lower(text[i]) != lower[i])
            return false;
    return true;
}

class Tokenizer {
public:
    Tokenizer(std::string_view html, TreeModel& tree) : html_(html), tree_(tree) {}

    void run() {
        while (at_ < html_.size() && !tree_.stopped()) {
            const std::size_t lt = html_.find('<', at_);
            const std::size_t end = lt == std::string_view::npos ? html_.size() : lt;
            text(at_, end);
            at_ = end;
            if (at_ < html_.size())
                markup();
        }
    }

private:
    void text(std::size_t from, std::size_t to) {
        if (to <= from)
            return;
        afterEmptyEndTag_ = false;
        const std::string_view run = html_.substr(from, to - from);
        tree_.text(run.size(), std::all_of(run.begin(), run.end(), IsBlank));
    }

    char at(std::size_t i) const { return i < html_.size() ? html_[i] : '\0'; }

    void skipPast(std::string_view end, std::size_t from) {
        const std::size_t found = html_.find(end, from);
        at_ = found == std::string_view::npos ? html_.size() : found + end.size();
    }

    void markup() {
        const bool glued = afterEmptyEndTag_;
        afterEmptyEndTag_ = false;
        const char next = at(at_ + 1);
        if (next == '!') {
            if (html_.compare(at_, 4, "<!--") == 0) {
                comment();
            } else if (html_.compare(at_, 9, "<![CDATA[") == 0 && tree_.inForeign()) {
                const std::size_t end = html_.find("]]>", at_ + 9);
                const std::size_t stop = end == std::string_view::npos ? html_.size() : end;
                text(at_ + 9, stop);
                at_ = std::min(html_.size(), stop + 3);
            } else if (StartsWithIgnoringCase(html_.substr(at_), "<!doctype")) {
                doctype();
            } else {
                skipPast(">", at_ + 2);
            }
        } else if (next == '?') {
            skipPast(">", at_ + 2);
        } else if (next == '/') {
            if (IsLetter(at(at_ + 2))) {
                tag(false, glued);
            } else if (at(at_ + 2) == '>') {
                // No token: gumbo takes its text as the start of the next tag's.
                at_ += 3;
                afterEmptyEndTag_ = true;
            } else if (at_ + 2 >= html_.size()) {
                at_ = html_.size();
            } else {
                skipPast(">", at_ + 2);
            }
        } else if (IsLetter(next)) {
            tag(true, glued);
        } else {
            text(at_, at_ + 1);
            ++at_;
        }
    }

    /// <!DOCTYPE html>, or one that names an XHTML DTD, puts the page in standards mode.
    void doctype() {
        const std::size_t end = std::min(html_.find('>', at_), html_.size());
        std::string_view rest = html_.substr(at_ + 9, end - at_ - 9);
        while (!rest.empty() && IsBlank(rest.front()))
            rest.remove_prefix(1);
        while (!rest.empty() && IsBlank(rest.back()))
            rest.remove_suffix(1);
        std::string lower(rest);
        for (char& ch : lower)
            ch = Lower(ch);
        tree_.doctype(lower == "html" ||
                      (lower.starts_with("html") && lower.find("xhtml") != std::string::npos));
        at_ = std::min(end + 1, html_.size());
    }

    void comment() {
        const std::size_t from = at_ + 4;
        if (at(from) == '>') {
            at_ = from + 1;
            return;
        }
        if (at(from) == '-' && at(from + 1) == '>') {
            at_ = from + 2;
            return;
        }
        for (std::size_t i = html_.find("--", from); i != std::string_view::npos;
             i = html_.find("--", i + 1)) {
            if (at(i + 2) == '>') {
                at_ = i + 3;
                return;
            }
            if (at(i + 2) == '!' && at(i + 3) == '>') {
                at_ = i + 4;
                return;
            }
        }
        at_ = html_.size();
    }

    /// A start or end tag at at_: its name and attributes; a tag the text ends in is dropped.
    /// `glued`: right after "</>", whose text gumbo takes for this tag's, so that it reads
    /// another name in it where names are compared as written.
    void tag(bool start, bool glued) {
        std::size_t i = at_ + (start ? 1 : 2);
        const std::size_t nameStart = i;
        while (i < html_.size() && !IsBlank(html_[i]) && html_[i] != '/' && html_[i] != '>')
            ++i;
        const std::string_view name = html_.substr(nameStart, i - nameStart);
        TreeModel::Tag tag;
        tag.name = NameOf(name);
        tag.foreignName = glued ? kNameNeverWritten : Hash(name, true);
        tag.bare = !start && !glued && at(i) == '>';
        // The attributes, whose quoted values may hold '>'.
        bool ended = false;
        while (i < html_.size()) {
            const char c = html_[i];
            if (IsBlank(c)) {
                ++i;
                continue;
            }
            if (c == '>') {
                ++i;
                ended = true;
                break;
            }
            if (c == '/') {
                ++i;
                if (at(i) == '>') {
                    tag.selfClosing = true;
                    ++i;
                    ended = true;
                    break;
                }
                continue;
            }
            const std::size_t attrStart = i++;
            while (i < html_.size() && !IsBlank(html_[i]) && html_[i] != '/' && html_[i] != '>' &&
                   html_[i] != '=')
                ++i;
            const std::string_view attrName = html_.substr(attrStart, i - attrStart);
            while (i < html_.size() && IsBlank(html_[i]))
                ++i;
            std::string_view value;
            if (at(i) == '=') {
                ++i;
                while (i < html_.size() && IsBlank(html_[i]))
                    ++i;
                const char quote = at(i);
                if (quote == '"' || quote == '\'') {
                    const std::size_t close = html_.find(quote, i + 1);
                    if (close == std::string_view::npos) {
                        i = html_.size();
                        break;
                    }
                    value = html_.substr(i + 1, close - i - 1);
                    i = close + 1;
                } else {
                    const std::size_t valueStart = i;
                    while (i < html_.size() && !IsBlank(html_[i]) && html_[i] != '>')
                        ++i;
                    value = html_.substr(valueStart, i - valueStart);
                }
            }
            // Alike whatever their order: the attributes' hashes are added.
            tag.attributes += Hash(attrName, true) * 31 + Hash(value, false);
            ++tag.attributeCount;
            if (start && tag.name.tag == GUMBO_TAG_ANNOTATION_XML &&
                Hash(attrName, true) == Hash("encoding", false)) {
                const std::uint64_t encoding = Hash(value, true);
                tag.htmlEncoding = encoding == Hash("text/html", false) ||
                                   encoding == Hash("application/xhtml+xml", false);
            }
            if (start && tag.name.tag == GUMBO_TAG_FONT) {
                const std::uint64_t h = Hash(attrName, true);
                tag.fontBreaksOut |= h == Hash("color", false) || h == Hash("face", false) ||
                                     h == Hash("size", false);
            }
        }
        at_ = i;
        if (!ended)
            return;
        if (!start) {
            tree_.endTag(tag);
            return;
        }
        switch (tree_.startTag(tag)) {
        case TreeModel::Content::Markup:
            return;
        case TreeModel::Content::Plaintext:
            text(at_, html_.size());
            at_ = html_.size();
            return;
        default:
            rawText(name);
        }
    }

    /// Text up to the end tag of `name`, which is left for the tokenizer.
    void rawText(std::string_view name) {
        for (std::size_t i = html_.find("</", at_); i != std::string_view::npos;
             i = html_.find("</", i + 2)) {
            const std::size_t after = i + 2 + name.size();
            if (after > html_.size())
                break;
            bool same = true;
            for (std::size_t k = 0; k < name.size() && same; ++k)
                same = Lower(html_[i + 2 + k]) == Lower(name[k]);
            const char next = at(after);
            if (same && (after == html_.size() || IsBlank(next) || next == '/' || next == '>')) {
                text(at_, i);
                at_ = i;
                return;
            }
        }
        text(at_, html_.size());
        at_ = html_.size();
    }

    static Name NameOf(std::string_view name) {
        char lower[32];
        if (name.size() >= sizeof lower)
            return {};
        for (std::size_t i = 0; i < name.size(); ++i)
            lower[i] = Lower(name[i]);
        return {gumbo_tagn_enum(lower, static_cast<unsigned>(name.size()))};
    }

    /// A name no tag has: the hash of a glued start tag's name.
    static constexpr std::uint64_t kNameNeverWritten = 0;

    std::string_view html_;
    TreeModel& tree_;
    std::size_t at_ = 0;
    bool afterEmptyEndTag_ = false;
};

} // namespace

HtmlParseCost EstimateHtmlParseCost(std::string_view html, std::uint64_t workLimit,
                                    std::uint64_t elementLimit) {
    HtmlParseCost cost;
    TreeModel tree(cost, workLimit, elementLimit);
    Tokenizer(html, tree).run();
    return cost;
}

} // namespace lexiquant
