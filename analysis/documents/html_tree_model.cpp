#include "analysis/documents/html_tree_model.h"

#include <algorithm>

namespace lexiquant::detail {

namespace {

// What the parser's looks cost, as so many of its cheapest: whether an element is in the stack of
// open elements, which it asks for each character while a formatting element is open (some
// 0.25 ns an element here).
constexpr std::uint64_t kPointerStep = 1;
/// An element's tag against a scope's lists.
constexpr std::uint64_t kScopeStep = 8;
/// An element's name against an end tag's; an attribute's name against another's.
constexpr std::uint64_t kNameStep = 16;

} // namespace

TreeModel::TreeModel(HtmlParseCost& cost, std::uint64_t workLimit, std::uint64_t elementLimit)
    : cost_(cost), workLimit_(workLimit), elementLimit_(elementLimit) {
    push({GUMBO_TAG_HTML}, kHtml);
    push({GUMBO_TAG_BODY}, kHtml);
}

void TreeModel::doctype(bool standards) {
    if (!contentSeen_)
        quirks_ = !standards;
    contentSeen_ = true;
}

TreeModel::Content TreeModel::startTag(const Tag& tag) {
    contentSeen_ = true;
    compactFormattingIfSparse();
    chargeAttributes(tag.attributeCount);
    if (tag.name.tag == GUMBO_TAG_HTML || tag.name.tag == GUMBO_TAG_BODY) {
        // Their attributes join those of the one element there is, each looked for first.
        std::uint64_t& joined = tag.name.tag == GUMBO_TAG_HTML ? htmlAttributes_ : bodyAttributes_;
        charge(kNameStep * tag.attributeCount * joined);
        joined += tag.attributeCount;
    }
    if (inForeignContent() && !foreignBreakout(tag))
        return foreignStart(tag);
    return htmlStart(tag);
}

void TreeModel::endTag(const Tag& tag) {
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

void TreeModel::text(std::size_t characters, bool blank) {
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
    if (blank && (mode == GUMBO_TAG_TABLE || mode == GUMBO_TAG_TBODY || mode == GUMBO_TAG_THEAD ||
                  mode == GUMBO_TAG_TFOOT || mode == GUMBO_TAG_TR))
        return;
    reconstruct();
    // Each character makes the parser ask whether the last formatting element is open.
    if (lastFormattingOpenLook())
        charge(kPointerStep * characters * depth());
}

std::vector<std::uint32_t>& TreeModel::positionsOf(const Name& name, Space space) {
    return positions_[space * kTagCount + name.tag];
}

std::int64_t TreeModel::nearest(const Name& name, Space space) const {
    const std::vector<std::uint32_t>& positions = positions_[space * kTagCount + name.tag];
    return positions.empty() ? -1 : std::int64_t{positions.back()};
}

std::int64_t TreeModel::nearestClass(ElementClass c) const {
    return classes_[c].empty() ? -1 : std::int64_t{classes_[c].back()};
}

std::uint64_t TreeModel::distanceTo(std::int64_t at) const {
    return depth() - static_cast<std::uint64_t>(std::clamp<std::int64_t>(at, 0, depth()));
}

bool TreeModel::inScope(std::int64_t at, std::initializer_list<ElementClass> boundaries) {
    std::int64_t boundary = -1;
    for (const ElementClass c : boundaries)
        boundary = std::max(boundary, nearestClass(c));
    charge(kScopeStep * distanceTo(std::max(at, boundary)));
    return at >= 0 && at >= boundary;
}

std::int64_t TreeModel::push(const Name& name, Space space, std::int32_t formatting,
                             std::uint64_t foreignName, bool htmlInside) {
    if (++cost_.elements > elementLimit_)
        stop();
    const std::uint16_t classes = space == kHtml ? HtmlTagFacts(name.tag).classes
                                                 : ForeignClasses(name.tag, space, htmlInside);
    return pushOpen({name, space, classes, formatting, foreignName});
}

std::int64_t TreeModel::pushOpen(const Open& open) {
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

template <typename Edit> void TreeModel::rebuildFrom(std::int64_t at, Edit edit) {
    std::vector<Open> part(stack_.begin() + at, stack_.end());
    while (std::int64_t(stack_.size()) > at)
        popTop();
    edit(part);
    for (const Open& open : part)
        pushOpen(open);
}

void TreeModel::eraseFromStack(std::int64_t at) {
    if (at < 2)
        return;
    rebuildFrom(at, [](std::vector<Open>& part) { part.erase(part.begin()); });
}

std::int64_t TreeModel::firstSpecialAbove(std::int64_t at) const {
    const std::vector<std::uint32_t>& special = classes_[kSpecial];
    const auto found = std::upper_bound(special.begin(), special.end(), std::uint32_t(at));
    return found == special.end() ? -1 : std::int64_t{*found};
}

void TreeModel::popTop() {
    const Open open = stack_.back();
    stack_.pop_back();
    positionsOf(open.name, open.space).pop_back();
    for (unsigned c = 0; c < kClassCount; ++c)
        if (open.classes & (1u << c))
            classes_[c].pop_back();
    if (open.formatting >= 0 && formatting_[open.formatting].open == std::int64_t(stack_.size()))
        formatting_[open.formatting].open = -1;
}

void TreeModel::popFrom(std::int64_t at) {
    at = std::max<std::int64_t>(at, 2);
    while (std::int64_t(stack_.size()) > at)
        popTop();
}

void TreeModel::popWhileTopIsNot(std::initializer_list<GumboTag> tags) {
    while (stack_.size() > 2 && !(top().space == kHtml && std::find(tags.begin(), tags.end(),
                                                                    top().name.tag) != tags.end()))
        popTop();
}

void TreeModel::closePInButtonScope() {
    const std::int64_t p = nearest({GUMBO_TAG_P});
    if (inScope(p, {kScope, kButton}))
        popFrom(p);
}

void TreeModel::clearToLastMarker() {
    while (!formatting_.empty()) {
        const bool marker = formatting_.back().marker;
        dropLastFormatting();
        if (marker)
            break;
    }
}

void TreeModel::dropLastFormatting() {
    const Formatting& last = formatting_.back();
    if (last.open >= 0)
        stack_[last.open].formatting = -1;
    if (last.removed)
        --removed_;
    formatting_.pop_back();
}

void TreeModel::removeFormatting(std::int64_t at) {
    Formatting& entry = formatting_[at];
    if (entry.open >= 0)
        stack_[entry.open].formatting = -1;
    entry.open = -1;
    entry.removed = true;
    ++removed_;
    while (!formatting_.empty() && formatting_.back().removed)
        dropLastFormatting();
}

void TreeModel::compactFormattingIfSparse() {
    if (removed_ > 64 && removed_ * 2 > formatting_.size())
        compactFormatting();
}

void TreeModel::compactFormatting() {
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

std::int64_t TreeModel::findFormatting(const Name& name) {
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

void TreeModel::addFormatting(const Tag& tag) {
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

bool TreeModel::lastFormattingOpenLook() const {
    return !formatting_.empty() && !formatting_.back().marker;
}

void TreeModel::reconstruct() {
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

void TreeModel::adoptionAgency(const Name& name) {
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

bool TreeModel::inForeignContent() const {
    return top().space != kHtml && !(top().classes & (1u << kIntegration));
}

bool TreeModel::foreignBreakout(const Tag& tag) const {
    return tag.name.tag != GUMBO_TAG_UNKNOWN &&
           (HtmlTagFacts(tag.name.tag).breakout ||
            (tag.name.tag == GUMBO_TAG_FONT && tag.fontBreaksOut));
}

GumboTag TreeModel::modeTag() const {
    const std::int64_t at = nearestClass(kMode);
    if (at < 0)
        return GUMBO_TAG_UNKNOWN;
    const Open& open = stack_[at];
    return open.name.tag == GUMBO_TAG_TEMPLATE ? open.templateMode : open.name.tag;
}

TreeModel::Content TreeModel::foreignStart(const Tag& tag) {
    const Space space = top().space;
    if (!tag.selfClosing)
        push(tag.name, space, -1, tag.foreignName, tag.htmlEncoding);
    else
        ++cost_.elements;
    return Content::Markup;
}

TreeModel::Content TreeModel::htmlStart(const Tag& tag) {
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
            const std::int64_t cell = std::max(nearestClass(kCell), nearest({GUMBO_TAG_CAPTION}));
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

bool TreeModel::isTablePart(GumboTag tag) {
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

TreeModel::Content TreeModel::inSelectStart(const Tag& tag) {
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

void TreeModel::clearToTableContext() {
    popWhileTopIsNot({GUMBO_TAG_TABLE, GUMBO_TAG_TEMPLATE, GUMBO_TAG_HTML});
}

void TreeModel::clearToTableBodyContext() {
    popWhileTopIsNot(
        {GUMBO_TAG_TBODY, GUMBO_TAG_TFOOT, GUMBO_TAG_THEAD, GUMBO_TAG_TEMPLATE, GUMBO_TAG_HTML});
}

void TreeModel::clearToRowContext() {
    popWhileTopIsNot({GUMBO_TAG_TR, GUMBO_TAG_TEMPLATE, GUMBO_TAG_HTML});
}

TreeModel::Content TreeModel::inTableStart(const Tag& tag) {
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

TreeModel::Content TreeModel::inBodyStart(const Tag& tag) {
    const GumboTag t = tag.name.tag;
    if (t == GUMBO_TAG_UNKNOWN) {
        reconstruct();
        push(tag.name, kHtml);
        return Content::Markup;
    }
    const TagFacts& facts = HtmlTagFacts(t);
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
            while (top().name.tag == GUMBO_TAG_RB || top().name.tag == GUMBO_TAG_RP ||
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

void TreeModel::htmlEnd(const Name& name) {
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
    const TagFacts& facts = HtmlTagFacts(t);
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

void TreeModel::tableEnd(GumboTag t) {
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

void TreeModel::anyOtherEnd(const Name& name) {
    const std::int64_t at = nearest(name);
    charge(kNameStep * distanceTo(std::max(at, nearestClass(kSpecial))));
    if (at >= 0 && at >= nearestClass(kSpecial))
        popFrom(at);
}

void TreeModel::resetMode() {
    charge(kScopeStep * distanceTo(nearestClass(kMode)));
}

void TreeModel::chargeAttributes(std::uint64_t count) {
    // Each attribute is looked for among those before it, which a repeated one leaves.
    if (count > 1)
        charge(kNameStep * (count * (count - 1) / 2));
}

void TreeModel::charge(std::uint64_t steps) {
    cost_.work += steps;
    if (cost_.work > workLimit_)
        stop();
}

} // namespace lexiquant::detail
