// The tree model's start tags in foreign content and in the insertion modes other than the
// body's: in a select, in a table, a row group, a row, a cell or a caption, in a template and
// in a column group; whatever those modes hand on goes to the body's rules.
#include "analysis/documents/html_tree_model.h"

#include <algorithm>

namespace lexiquant::detail {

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

} // namespace lexiquant::detail
