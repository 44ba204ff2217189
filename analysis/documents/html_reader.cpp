// The HTML reader: the page's bytes decoded as a browser decodes them (html_encoding.h), parsed by
// gumbo as browsers parse HTML5, mending broken markup alike, and the text a reader of the
// rendered page sees: the title as the first line, then the body's visible text, a line for each
// block, table cell and line break, blanks collapsed but inside pre.
#include <gumbo.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/document_text.h"
#include "analysis/documents/html_encoding.h"
#include "analysis/documents/html_parse_arena.h"
#include "analysis/documents/html_parse_cost.h"
#include "analysis/documents/html_tags.h"
#include "analysis/documents/html_text.h"
#include "platform/messages.h"
#include "platform/operation_progress.h"

namespace lexiquant {

namespace {

using detail::HtmlRendering;

/// A page larger than this is not read: its tree would take many times as much.
constexpr std::size_t kMaxHtmlBytes = std::size_t{64} << 20;
/// The memory the parsed tree may take.
constexpr std::size_t kMaxTreeBytes = std::size_t{1} << 30;
/// The parser's work a page may take: steps through its stack of open elements (see
/// html_parse_cost.h), some 8 seconds of it here.
constexpr std::uint64_t kMaxParseWork = 32'000'000'000;
/// An element takes more than this in the tree, which bounds how many the tree may hold.
constexpr std::uint64_t kLeastElementBytes = 64;
/// How often the progress is asked while gumbo parses (as its tree grows) and while the tree is
/// read (in nodes).
constexpr std::size_t kTreeGrowthPerProgressCheck = std::size_t{32} << 20;
constexpr unsigned kNodesPerProgressCheck = 1 << 16;

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsAsciiBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsAsciiBlank(text.back()))
        text.remove_suffix(1);
    return text;
}
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(),
                      [](char a, char b) { return LowerAscii(a) == b; });
}

/// Whether a style attribute's declarations end with display: none (the last one wins, as in
/// CSS; blanks and letter case do not matter, nor "!important").
bool DeclaresDisplayNone(std::string_view style) {
    bool none = false;
    while (!style.empty()) {
        const std::size_t end = std::min(style.find(';'), style.size());
        const std::string_view declaration = style.substr(0, end);
        style.remove_prefix(std::min(end + 1, style.size()));
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos ||
            !EqualsIgnoringCase(TrimBlanks(declaration.substr(0, colon)), "display"))
            continue;
        std::string_view value = TrimBlanks(declaration.substr(colon + 1));
        if (value.size() >= 10 && EqualsIgnoringCase(value.substr(value.size() - 10), "!important"))
            value = TrimBlanks(value.substr(0, value.size() - 10));
        none = EqualsIgnoringCase(value, "none");
    }
    return none;
}

/// The lower-case name of an element that gumbo does not know, as far as the tables need it
/// (longer names are none of theirs).
std::string_view UnknownName(const GumboElement& element, char (&buffer)[16]) {
    GumboStringPiece name = element.original_tag;
    if (name.length < 2 || name.data[0] != '<')
        return {};
    gumbo_tag_from_original_text(&name);
    if (name.length > sizeof buffer)
        return {};
    for (std::size_t i = 0; i < name.length; ++i)
        buffer[i] = LowerAscii(name.data[i]);
    return {buffer, name.length};
}

/// How an element shows, Hidden also for the `hidden` attribute, display: none and a dialog
/// that is not open.
HtmlRendering RenderingOfElement(const GumboNode& node) {
    if (node.type == GUMBO_NODE_TEMPLATE)
        return HtmlRendering::Hidden;
    const GumboElement& element = node.v.element;
    char buffer[16];
    const std::string_view unknownName =
        element.tag == GUMBO_TAG_UNKNOWN ? UnknownName(element, buffer) : std::string_view();
    const HtmlRendering rendering =
        detail::RenderingOf(element.tag_namespace, element.tag, unknownName);
    if (rendering == HtmlRendering::Hidden)
        return rendering;
    if (unknownName == "dialog" && gumbo_get_attribute(&element.attributes, "open") == nullptr)
        return HtmlRendering::Hidden;
    if (element.attributes.length == 0)
        return rendering;
    if (gumbo_get_attribute(&element.attributes, "hidden") != nullptr)
        return HtmlRendering::Hidden;
    if (const GumboAttribute* style = gumbo_get_attribute(&element.attributes, "style"))
        if (DeclaresDisplayNone(style->value))
            return HtmlRendering::Hidden;
    return rendering;
}

const GumboVector* ChildrenOf(const GumboNode& node) {
    switch (node.type) {
    case GUMBO_NODE_DOCUMENT:
        return &node.v.document.children;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE:
        return &node.v.element.children;
    default:
        return nullptr;
    }
}

bool IsOnlySoftHyphens(std::string_view text) {
    for (; text.starts_with("\xC2\xAD"); text.remove_prefix(2)) {
    }
    return text.empty();
}

/// The text as it runs into the document's lines: blanks collapsed and lines trimmed, or kept
/// as they are inside pre.
class VisibleText {
public:
    explicit VisibleText(DocumentText& into) : into_(into) {}

    /// Text whose runs of blanks are one blank, none at a line's start or end.
    void flowing(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            if (IsAsciiBlank(text[at])) {
                blankPending_ = true;
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < text.size() && !IsAsciiBlank(text[end]))
                ++end;
            if (IsOnlySoftHyphens(text.substr(at, end - at))) {
                // Nothing shows, so the blanks on either side are one run.
                at = end;
                continue;
            }
            if (blankPending_ && !into_.atLineStart())
                into_.append(" ");
            blankPending_ = false;
            into_.append(text.substr(at, end - at));
            at = end;
        }
    }
    /// Text that keeps its blanks and line ends.
    void preformatted(std::string_view text) {
        blankPending_ = false;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
            into_.append(text.substr(at, end - at));
            if (end == text.size())
                break;
            into_.endLine();
            at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
    }
    void endBlock() {
        blankPending_ = false;
        into_.endBlock();
    }
    void lineBreak() {
        blankPending_ = false;
        into_.endLine();
    }

private:
    DocumentText& into_;
    bool blankPending_ = false;
};

/// The first title element of the document, in tree order, as HTML's document.title finds it.
const GumboNode* FindTitle(const GumboNode& document) {
    std::vector<std::pair<const GumboNode*, unsigned>> open{{&document, 0}};
    while (!open.empty()) {
        auto& [node, next] = open.back();
        const GumboVector* children = ChildrenOf(*node);
        if (children == nullptr || next >= children->length) {
            open.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(children->data[next++]);
        if (child->type != GUMBO_NODE_ELEMENT && child->type != GUMBO_NODE_TEMPLATE)
            continue;
        if (child->type == GUMBO_NODE_ELEMENT && child->v.element.tag == GUMBO_TAG_TITLE &&
            child->v.element.tag_namespace == GUMBO_NAMESPACE_HTML)
            return child;
        open.emplace_back(child, 0);
    }
    return nullptr;
}

void AppendTitle(const GumboNode& document, VisibleText& text) {
    const GumboNode* title = FindTitle(document);
    if (title == nullptr)
        return;
    const GumboVector& children = title->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
        const auto* child = static_cast<const GumboNode*>(children.data[i]);
        if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
            text.flowing(WellFormedUtf8(child->v.text.text).text());
    }
    text.endBlock();
}

/// Walks the tree without recursion (a page may nest elements far deeper than a stack holds)
/// and writes what shows.
class BodyTextWriter {
public:
    BodyTextWriter(VisibleText& text, std::string_view source, const ReadProgress& progress)
        : text_(text), source_(source), progress_(progress) {}

    void write(const GumboNode& document) {
        open_.push_back({&document, 0, HtmlRendering::Block});
        while (!open_.empty()) {
            Open& top = open_.back();
            const GumboVector* children = ChildrenOf(*top.node);
            if (top.next < children->length) {
                visit(*static_cast<const GumboNode*>(children->data[top.next++]));
                continue;
            }
            leave(top.rendering);
            open_.pop_back();
        }
    }

private:
    struct Open {
        const GumboNode* node;
        unsigned next;
        HtmlRendering rendering;
    };

    void visit(const GumboNode& node) {
        if (++nodes_ % kNodesPerProgressCheck == 0)
            askProgress(node);
        switch (node.type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA: {
            // Gumbo writes a character reference to a number far out of range as a stray byte.
            const HtmlCharacters characters = WellFormedUtf8(node.v.text.text);
            if (preformatted_ > 0)
                text_.preformatted(characters.text());
            else
                text_.flowing(characters.text());
            return;
        }
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            break;
        default:
            return; // comments; the document appears only at the top
        }
        const HtmlRendering rendering = RenderingOfElement(node);
        switch (rendering) {
        case HtmlRendering::Hidden:
            return;
        case HtmlRendering::LineBreak:
            text_.lineBreak();
            return;
        case HtmlRendering::Block:
            text_.endBlock();
            break;
        case HtmlRendering::Preformatted:
            text_.endBlock();
            ++preformatted_;
            break;
        case HtmlRendering::Inline:
            break;
        }
        open_.push_back({&node, 0, rendering});
    }

    void leave(HtmlRendering rendering) {
        if (rendering == HtmlRendering::Preformatted)
            --preformatted_;
        if (rendering == HtmlRendering::Block || rendering == HtmlRendering::Preformatted)
            text_.endBlock();
    }

    void askProgress(const GumboNode& node) {
        if (!progress_)
            return;
        const unsigned offset = node.type == GUMBO_NODE_ELEMENT    ? node.v.element.start_pos.offset
                                : node.type == GUMBO_NODE_DOCUMENT ? 0
                                                                   : node.v.text.start_pos.offset;
        const double read = source_.empty() ? 1.0 : std::min(1.0, double(offset) / source_.size());
        if (!progress_(0.7 + 0.3 * read))
            throw OperationCancelled();
    }

    VisibleText& text_;
    std::string_view source_;
    const ReadProgress& progress_;
    std::vector<Open> open_;
    unsigned preformatted_ = 0;
    std::size_t nodes_ = 0;
};

DocumentError TreeTooLarge() {
    return DocumentError(FormatMessage(
        Translate("DocumentErrors", "is too large: its markup would take more than %1 MiB to read"),
        {std::to_string(kMaxTreeBytes >> 20)}));
}

void AppendText(std::string_view bytes, std::string_view headerCharset, bool withTitle,
                DocumentText& into, const ReadProgress& progress) {
    if (bytes.size() > kMaxHtmlBytes)
        throw DocumentError(FormatMessage(
            Translate("DocumentErrors", "is too large: web pages of more than %1 MiB are not read"),
            {std::to_string(kMaxHtmlBytes >> 20)}));
    auto ask = [&](double fraction) {
        if (progress && !progress(fraction))
            throw OperationCancelled();
    };
    ask(0.0);
    const HtmlCharacters characters = DecodeHtmlBytes(bytes, headerCharset);
    const std::string_view source = characters.text();
    ask(0.05);
    const HtmlParseCost cost =
        EstimateHtmlParseCost(source, kMaxParseWork, kMaxTreeBytes / kLeastElementBytes);
    if (cost.stopped)
        throw cost.work <= kMaxParseWork ? TreeTooLarge()
        : cost.deepest >= 1000
            ? DocumentError(
                  FormatMessage(Translate("DocumentErrors",
                                          "is nested too deeply: its elements lie at least %1 "
                                          "inside one another, which would take minutes to read"),
                                {std::to_string(cost.deepest)}))
            : DocumentError(Translate("DocumentErrors",
                                      "is too complex: parsing its markup would take minutes"));
    ask(0.1);

    // Gumbo is C: the arena stops the parse by throwing through it, which it survives as long
    // as nothing of the parse is used afterwards; the arena then frees the whole tree.
    // Its progress is guessed from the tree's growth: some 16 bytes for each byte of the page.
    HtmlParseArena arena(kMaxTreeBytes, kTreeGrowthPerProgressCheck, [&] {
        ask(0.1 + 0.6 * std::min(1.0, double(arena.bytesInUse()) / (16.0 * double(source.size()))));
    });
    const GumboOptions options = arena.options();
    GumboOutput* output = nullptr;
    try {
        output = gumbo_parse_with_options(&options, source.data(), source.size());
    } catch (const HtmlTreeTooLarge&) {
        throw TreeTooLarge();
    }
    ask(0.7);

    VisibleText text(into);
    text.endBlock();
    if (withTitle)
        AppendTitle(*output->document, text);
    BodyTextWriter(text, source, progress).write(*output->document);
    text.endBlock();
}

} // namespace

void AppendHtmlText(std::string_view bytes, std::string_view headerCharset, bool withTitle,
                    DocumentText& into) {
    AppendText(bytes, headerCharset, withTitle, into, {});
}

std::string ReadHtmlText(const DocumentInput& input) {
    DocumentText text(DocumentTextLimit(input.bytes.size()));
    AppendText(input.bytes, input.charset, true, text, input.progress);
    if (input.progress && !input.progress(1.0))
        throw OperationCancelled();
    return text.take();
}

} // namespace lexiquant
