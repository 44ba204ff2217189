// The HTML reader on any bytes: it ends with its text or a DocumentError, never anything else;
// the text is well-formed UTF-8 without zero characters or soft hyphens, every line ended; a
// page without markup characters gives its text back with its blanks collapsed and trimmed.
// And the estimate of the parser's work never sees the nesting far shallower than gumbo makes
// it, since the limit on time rests on it.
#include <gumbo.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/html_encoding.h"
#include "analysis/documents/html_parse_cost.h"
#include "fuzz/fuzz_support.h"

using namespace lexiquant;

namespace {

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

/// Characters that gumbo reads as U+FFFD: controls but blanks, and noncharacters.
bool GumboReplaces(UChar32 c) {
    return (c < 0x20 && !IsAsciiBlank(static_cast<char>(c))) || (c >= 0x7F && c <= 0x9F) ||
           (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

/// The text of a page without markup (well-formed UTF-8): its blanks collapsed, trimmed, soft
/// hyphens left out.
std::string PlainPageText(std::string_view text) {
    std::string out;
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = fuzz::CharacterAt(text, i);
        const std::string_view character = text.substr(i, length);
        i += length;
        if (length == 1 && IsAsciiBlank(character[0])) {
            blank = true;
            continue;
        }
        if (c == 0xAD)
            continue;
        if (blank && !out.empty())
            out += ' ';
        blank = false;
        out += GumboReplaces(c) ? std::string_view("\xEF\xBF\xBD") : character;
    }
    return out.empty() ? out : out + '\n';
}

unsigned TreeDepth(const GumboNode* document) {
    std::vector<std::pair<const GumboNode*, unsigned>> open{{document, 0}};
    unsigned deepest = 0;
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        const GumboVector* children = node->type == GUMBO_NODE_DOCUMENT ? &node->v.document.children
                                                                        : &node->v.element.children;
        for (unsigned i = 0; i < children->length; ++i) {
            const auto* child = static_cast<const GumboNode*>(children->data[i]);
            if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE)
                open.emplace_back(child, depth + 1);
        }
    }
    return deepest;
}

void CheckDepthEstimate(std::string_view bytes) {
    std::string utf8;
    try {
        utf8 = std::string(DecodeHtmlBytes(bytes, {}).text());
    } catch (const DocumentError&) {
        return;
    }
    const HtmlParseCost cost = EstimateHtmlParseCost(utf8, ~std::uint64_t{0}, ~std::uint64_t{0});
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* output = gumbo_parse_with_options(&options, utf8.data(), utf8.size());
    // The tree's depth counts the document, html and body as the estimate counts html and body.
    const unsigned depth = TreeDepth(output->document);
    gumbo_destroy_output(&options, output);
    // The tree stands deeper than the stack ever was where gumbo takes elements out of the
    // middle of its stack (the adoption agency, a second <a>, </form>) and by a void element:
    // what must not happen is a nesting that grows past the estimate.
    FUZZ_CHECK(depth <= 2 * cost.deepest + 8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckDepthEstimate(bytes);
    std::string text;
    try {
        text = ReadHtmlText(DocumentInput{bytes, {}, {}});
    } catch (const DocumentError&) {
        return 0;
    }
    FUZZ_CHECK(fuzz::IsValidUtf8(text));
    FUZZ_CHECK(!fuzz::Contains(text, '\0'));
    FUZZ_CHECK(text.find("\xC2\xAD") == std::string::npos);
    FUZZ_CHECK(text.empty() || text.back() == '\n');
    if (bytes.find_first_of(std::string_view("<&\0", 3)) == std::string_view::npos &&
        fuzz::IsValidUtf8(bytes) && !bytes.starts_with("\xEF\xBB\xBF"))
        FUZZ_CHECK(text == PlainPageText(bytes));
    return 0;
}
