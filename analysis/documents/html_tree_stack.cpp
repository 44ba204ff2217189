// The tree model's stack of open elements (pushes, pops, scopes, elements taken out of its
// middle) and its list of active formatting elements: Noah's Ark, the elements reopened, the
// adoption agency.
#include "analysis/documents/html_tree_model.h"

#include <algorithm>

namespace lexiquant::detail {

// Each pair of namespace and tag has its own slot, so an SVG element never mixes with an HTML one
// of the same tag. Positions are added and taken off only at the back, as the stack's top changes,
// so each list stays ascending and its last entry is the nearest open element.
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

// The element at `at` counts too: with ten open, position 7 gives 3. A position of -1 is clamped
// to 0, so a search that finds nothing costs the whole depth.
std::uint64_t TreeModel::distanceTo(std::int64_t at) const {
    return depth() - static_cast<std::uint64_t>(std::clamp<std::int64_t>(at, 0, depth()));
}

// The nearest boundary of the given classes decides, and an element that is itself a boundary is
// in its own scope. With ten open, a p at 5 and a button at 7, the p is out of button scope and
// the look costs 8 * 3 = 24. A position of -1 is never in scope, but is still charged.
bool TreeModel::inScope(std::int64_t at, std::initializer_list<ElementClass> boundaries) {
    std::int64_t boundary = -1;
    for (const ElementClass c : boundaries)
        boundary = std::max(boundary, nearestClass(c));
    charge(kScopeStep * distanceTo(std::max(at, boundary)));
    return at >= 0 && at >= boundary;
}

std::int64_t TreeModel::push(const Name& name, Space space, std::int32_t formatting,
                             std::uint64_t foreignName, bool htmlInside) {
    // Passing the limit only sets the stopped flag; the element is still pushed, so the position
    // returned is valid.
    if (++cost_.elements > elementLimit_)
        stop();
    const std::uint16_t classes = space == kHtml ? HtmlTagFacts(name.tag).classes
                                                 : ForeignClasses(name.tag, space, htmlInside);
    return pushOpen({name, space, classes, formatting, foreignName});
}

// Counts no new element, so rebuildFrom can put back what it took off without adding to the cost's
// elements.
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

// The name and class lists hold positions, which a change in the middle would make wrong for
// everything above it. So the part is copied, popped and pushed again, which also renews the
// positions in the formatting entries. `edit` must not move entries of the formatting list, since
// the copies hold their indexes.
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

// Finds the lowest special element strictly above `at`, by binary search, which needs the class
// list ascending.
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
    // After the pop the stack's size equals the popped position, so the entry is marked closed
    // only if it still points at this element.
    if (open.formatting >= 0 && formatting_[open.formatting].open == std::int64_t(stack_.size()))
        formatting_[open.formatting].open = -1;
}

void TreeModel::popFrom(std::int64_t at) {
    // A position of -1 also becomes 2 and would empty the stack down to body, so callers must know
    // that the element is there.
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

// The marker goes too, and without one the whole list is emptied. The elements stay on the stack,
// only no longer tied to an entry.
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
    // A later entry may take this index, so the open element must let go of it first.
    if (last.open >= 0)
        stack_[last.open].formatting = -1;
    if (last.removed)
        --removed_;
    formatting_.pop_back();
}

// An entry in the middle is only flagged, because open elements refer to entries by index; removed
// entries at the end are dropped at once.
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
    // Waits until over half the list is removed entries: 65 of 129 compacts, 65 of 130 does not.
    if (removed_ > 64 && removed_ * 2 > formatting_.size())
        compactFormatting();
}

void TreeModel::compactFormatting() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < formatting_.size(); ++i) {
        if (formatting_[i].removed)
            continue;
        // `kept` never passes `i`, so no entry is overwritten before it is read.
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
            // The walk goes backwards, so the last match seen is the earliest in the list.
            earliest = i;
        }
    }
    // Reopening adds no entries to the list, so `earliest` still holds afterwards.
    reconstruct();
    // Three alike become two here, and the new one makes three again.
    if (alike >= 3)
        removeFormatting(earliest);
    const auto entry = std::int32_t(formatting_.size());
    // The entry must be in the list before the push, which writes the element's position into it.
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
    // Goes back to just after the nearest marker or open entry. With b open, then i and a closed,
    // it stops at i, and the loop below reopens i and then a inside it.
    while (i > 0 && !formatting_[i - 1].marker && formatting_[i - 1].open < 0) {
        charge(kPointerStep * depth());
        --i;
    }
    // Each push may reach the element limit, so the check keeps a long list from growing the stack
    // much further.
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
            // Only the first round falls back to the ordinary end tag; in later rounds a missing
            // entry means the work is done.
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
        // For </b> with b, i, p open, i is a formatting element and stays, giving i, p, b. The
        // next round finds nothing special above b, pops it and removes its entry. A span in place
        // of i would leave the stack.
        rebuildFrom(open, [&](std::vector<Open>& part) {
            // Gumbo looks at three elements at most below the furthest block: those that
            // are not formatting elements leave the stack; the others, and all further
            // down, stay.
            const std::size_t block = furthest - open;
            std::vector<bool> leaves(block, false);
            // Formatting elements use up the three looks as well. With b, four spans and a div,
            // the upper three spans leave and the lowest stays. Stopping at 1 spares the
            // formatting element itself and keeps the unsigned `k` from wrapping.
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

} // namespace lexiquant::detail
