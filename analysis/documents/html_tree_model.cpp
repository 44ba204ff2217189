// The tree model's tokens: a doctype, start and end tags handed to the rules of foreign content
// or of the insertion mode, runs of text; which insertion mode the stack makes, and the work
// charged for the parser's looks.
#include "analysis/documents/html_tree_model.h"

#include <algorithm>

namespace lexiquant::detail {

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
