// The tree model's end tags of HTML elements: in a select, of tables and their parts, of the
// elements closed in scope, of formatting elements (the adoption agency), and any other.
#include "analysis/documents/html_tree_model.h"

#include <algorithm>

namespace lexiquant::detail {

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

} // namespace lexiquant::detail
