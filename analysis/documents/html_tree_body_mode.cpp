// The tree model's start tags by the rules of the body: implied ends, lists, headings, forms,
// formatting elements, raw text and the elements that open SVG and MathML.
#include "analysis/documents/html_tree_model.h"

#include <algorithm>

namespace lexiquant::detail {

// Applies one start tag to the stack of open elements and the list of formatting elements, and
// returns how the characters after the tag are to be read: as markup, raw text, script and so on.
// Tags with rules of their own are settled in the switch. The others fall through to the flags of
// HtmlTagFacts, tested in turn: void, closing a p, formatting, and last the ordinary inline
// element. Implied ends are popped before the new element is pushed, since afterwards it would be
// on top of what should close.
TreeModel::Content TreeModel::inBodyStart(const Tag& tag) {
    const GumboTag t = tag.name.tag;
    if (t == GUMBO_TAG_UNKNOWN) {
        reconstruct();
        push(tag.name, kHtml);
        return Content::Markup;
    }
    const TagFacts& facts = HtmlTagFacts(t);
    switch (t) {
    // These leave no trace here, neither on the stack nor in the count. col and frame are also
    // void in the facts, so without this return they would be counted below.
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
        // htmlEnd clears the formatting list back to this marker when the template closes; applet,
        // marquee and object below pair up in the same way.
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
        // Tested after the p is closed, so in <h1><p><h2> the h1 is on top again and is popped. In
        // <h1><b><h2> the b is on top and the h1 stays open.
        if (top().classes & (1u << kHeading))
            popTop();
        push(tag.name, kHtml);
        return Content::Markup;
    case GUMBO_TAG_FORM:
        // A form inside an open form is dropped, unless a template is open. htmlEnd resets the
        // flag at the form's end tag.
        if (formOpen_ && nearest({GUMBO_TAG_TEMPLATE}) < 0)
            return Content::Markup;
        closePInButtonScope();
        push(tag.name, kHtml);
        formOpen_ = true;
        return Content::Markup;
    case GUMBO_TAG_LI: {
        const std::int64_t li = nearest({GUMBO_TAG_LI});
        // Indices grow towards the top of the stack, so the larger of the two is where the search
        // ends.
        charge(kScopeStep * distanceTo(std::max(li, nearestClass(kLiStop))));
        // With ul at 2, li at 3 and an inner ul at 4, the stop is 4 and the outer li stays open.
        // With a div at 4 instead, which is no stop, the stop is 2 and the li closes together with
        // the div.
        if (li >= 0 && li > nearestClass(kLiStop))
            popFrom(li);
        closePInButtonScope();
        push(tag.name, kHtml);
        return Content::Markup;
    }
    case GUMBO_TAG_DD:
    case GUMBO_TAG_DT: {
        // dd and dt end each other, so the one nearer the top counts.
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
                // Read before removeFormatting, after which the index no longer stands for this
                // entry.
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
        // Comes before the scope test because it can reopen a nobr, which the test must then find.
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
        // In quirks mode the table stays inside an open p.
        if (!quirks_)
            closePInButtonScope();
        push(tag.name, kHtml);
        return Content::Markup;
    case GUMBO_TAG_SELECT: {
        // Opened where a table's mode is, it is a select in a table, which table tags end.
        const GumboTag mode = modeTag();
        // The mode has been read before the push, because the select is itself an element that
        // sets the mode.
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
        // An rtc is popped only for rb or rtc, so rt and rp stay inside it: after <rtc><rt>,
        // another rt closes the first and leaves the rtc open.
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
        // A self-closed svg or math is counted but not pushed, so what follows it is still HTML.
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

} // namespace lexiquant::detail
