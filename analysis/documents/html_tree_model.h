// The HTML standard's tree building as gumbo 0.10.1 runs it, as far as the depth of its stack of
// open elements and the looks through it go: implied ends, scopes, the insertion modes of tables,
// selects and templates, formatting elements reopened and the adoption agency, foreign content.
// Fed by the tokenizer of html_parse_cost.cpp; every look is charged to an HtmlParseCost. The
// tokens and the modes are in html_tree_model.cpp, the stack and the formatting elements in
// html_tree_stack.cpp, the start tags in html_tree_table_modes.cpp and html_tree_body_mode.cpp,
// the end tags in html_tree_end_tags.cpp.
#pragma once

#include <gumbo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "analysis/documents/html_parse_cost.h"
#include "analysis/documents/html_tree_facts.h"

namespace lexiquant::detail {

/// An element's name as gumbo tells names apart: by their tags, all the names it does not know
/// being one (its end tag </x-b> closes an open <x-a>).
struct Name {
    GumboTag tag = GUMBO_TAG_UNKNOWN;
    bool operator==(const Name&) const = default;
};

/// An element in the stack of open elements.
struct Open {
    Name name;
    Space space;
    std::uint16_t classes;
    std::int32_t formatting; ///< its entry in the list of formatting elements, or -1
    /// For SVG and MathML elements, a hash of the name as written, which their end tags are
    /// matched by.
    std::uint64_t foreignName = 0;
    /// A template's insertion mode, as the tag of the element whose mode it is: TEMPLATE
    /// before its first start tag, then TABLE, COLGROUP, TBODY, TR or UNKNOWN for the body.
    GumboTag templateMode = GUMBO_TAG_TEMPLATE;
    bool selectInTable = false;
};

/// An entry of the list of active formatting elements.
struct Formatting {
    Name name;
    std::uint64_t attributes = 0; ///< a hash of its attributes, whatever their order
    std::uint64_t attributeCount = 0;
    std::int32_t open = -1; ///< where it is open in the stack, or -1 when it is not
    bool marker = false;
    bool removed = false;
};

/// The stack of open elements and the list of active formatting elements that a page's tokens
/// make, each look the parser takes charged to `cost`; it stops once the work passes `workLimit`
/// or the elements pass `elementLimit`.
class TreeModel {
public:
    TreeModel(HtmlParseCost& cost, std::uint64_t workLimit, std::uint64_t elementLimit);

    bool stopped() const { return cost_.stopped; }

    /// What the tokenizer reads after a start tag.
    enum class Content { Markup, RawText, Rcdata, ScriptData, Plaintext };

    struct Tag {
        Name name;
        std::uint64_t attributes = 0;
        std::uint64_t attributeCount = 0;
        /// A hash of the name as written, lower case, by which SVG and MathML elements and
        /// their end tags are matched.
        std::uint64_t foreignName = 0;
        /// An end tag of just its name, so that SVG and MathML elements may match it.
        bool bare = false;
        bool htmlEncoding = false; ///< encoding="text/html" or "application/xhtml+xml"
        bool selfClosing = false;
        bool fontBreaksOut = false; ///< a font with color, face or size
    };

    /// A doctype: only one before anything else counts. Quirks mode keeps a <p> open around a
    /// <table>; a page is taken to be in it unless its doctype is HTML5's or XHTML's.
    void doctype(bool standards);
    /// Whether a <![CDATA[ section opens here: only in SVG and MathML, else it is a comment.
    bool inForeign() const { return top().space != kHtml; }

    Content startTag(const Tag& tag);
    void endTag(const Tag& tag);
    /// A run of `characters` characters, `blank` when all are blanks.
    void text(std::size_t characters, bool blank);

private:
    // What the parser's looks cost, as so many of its cheapest: whether an element is in the
    // stack of open elements, which it asks for each character while a formatting element is
    // open (some 0.25 ns an element here).
    static constexpr std::uint64_t kPointerStep = 1;
    /// An element's tag against a scope's lists.
    static constexpr std::uint64_t kScopeStep = 8;
    /// An element's name against an end tag's; an attribute's name against another's.
    static constexpr std::uint64_t kNameStep = 16;

    // ---- the stack (html_tree_stack.cpp) ----

    std::uint64_t depth() const { return stack_.size(); }
    const Open& top() const { return stack_.back(); }

    std::vector<std::uint32_t>& positionsOf(const Name& name, Space space);
    std::int64_t nearest(const Name& name, Space space = kHtml) const;
    std::int64_t nearestClass(ElementClass c) const;
    /// How many elements the parser looks at from the top of the stack down to `at`.
    std::uint64_t distanceTo(std::int64_t at) const;
    /// Whether the element at `at` is in the scope that the classes `boundaries` end.
    bool inScope(std::int64_t at, std::initializer_list<ElementClass> boundaries);
    bool inDefaultScope(std::int64_t at) { return inScope(at, {kScope}); }
    bool inTableScope(std::int64_t at) { return inScope(at, {kTableScope}); }

    std::int64_t push(const Name& name, Space space, std::int32_t formatting = -1,
                      std::uint64_t foreignName = 0, bool htmlInside = false);
    std::int64_t pushOpen(const Open& open);
    /// Changes the stack from `at` up, as `edit` changes a copy of that part: the parser takes
    /// elements out of the middle of its stack and puts others in.
    template <typename Edit> void rebuildFrom(std::int64_t at, Edit edit);
    void eraseFromStack(std::int64_t at);
    /// The nearest special element above `at`, or -1.
    std::int64_t firstSpecialAbove(std::int64_t at) const;
    void popTop();
    /// Pops the element at `at` and all above it; html and body stay.
    void popFrom(std::int64_t at);
    void popWhileTopIsNot(std::initializer_list<GumboTag> tags);
    void closePInButtonScope();

    // ---- the list of active formatting elements (html_tree_stack.cpp) ----

    void addMarker() { formatting_.push_back({{}, 0, 0, -1, true, false}); }
    void clearToLastMarker();
    void dropLastFormatting();
    void removeFormatting(std::int64_t at);
    /// Between tokens, when no copy of the stack holds the list's places.
    void compactFormattingIfSparse();
    void compactFormatting();
    /// The last entry of `name` after the last marker, or -1; the parser walks there too.
    std::int64_t findFormatting(const Name& name);
    void addFormatting(const Tag& tag);
    bool lastFormattingOpenLook() const;
    /// Opens again the formatting elements that were closed with other elements.
    void reconstruct();
    /// The adoption agency as gumbo runs it, as far as the stack goes: a formatting element
    /// closes when nothing special was opened inside it; else it leaves the stack with up to
    /// three elements just below the first special element inside it that are no formatting
    /// elements, and a new one of it opens inside that special element; eight rounds.
    void adoptionAgency(const Name& name);

    // ---- the insertion mode (html_tree_model.cpp) ----

    bool inForeignContent() const;
    bool foreignBreakout(const Tag& tag) const;
    /// The tag of the element that decides the insertion mode: the nearest select, table part
    /// or template; UNKNOWN for "in body".
    GumboTag modeTag() const;
    static bool isTablePart(GumboTag tag);
    /// The parser finds its mode again from the top of the stack down.
    void resetMode();
    void chargeAttributes(std::uint64_t count);

    // ---- start tags (html_tree_table_modes.cpp, html_tree_body_mode.cpp) ----

    Content foreignStart(const Tag& tag);
    Content htmlStart(const Tag& tag);
    Content inSelectStart(const Tag& tag);
    void clearToTableContext();
    void clearToTableBodyContext();
    void clearToRowContext();
    Content inTableStart(const Tag& tag);
    Content inBodyStart(const Tag& tag);

    // ---- end tags (html_tree_end_tags.cpp) ----

    void htmlEnd(const Name& name);
    void tableEnd(GumboTag t);
    void anyOtherEnd(const Name& name);

    void charge(std::uint64_t steps);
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

} // namespace lexiquant::detail
