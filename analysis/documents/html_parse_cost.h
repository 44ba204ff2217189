// What parsing a page will cost the HTML5 parser, estimated by one quick pass over its markup
// before the parse. Gumbo's tree builder looks through its stack of open elements at nearly
// every tag, and at every character while a formatting element (b, a, font ...) is open, so a
// page that nests elements some ten thousands deep takes it time by the square of its depth:
// 100,000 divs inside one another take ten seconds, the same nesting in a 64 MiB page hours. The
// pass follows the HTML standard's tree building as far as the depth goes (implied ends,
// scopes, tables, formatting elements reopened, foreign content) and adds up those steps.
#pragma once

#include <cstdint>
#include <string_view>

namespace lexiquant {

struct HtmlParseCost {
    /// Steps through the stack of open elements, a character's look counting 1 and a tag's 16,
    /// since a tag's look at an element costs the parser some 16 times as much.
    std::uint64_t work = 0;
    std::uint64_t elements = 0; ///< elements the parser makes
    std::uint32_t deepest = 0;  ///< the most elements open at once
    bool stopped = false;       ///< the pass stopped at a limit: the figures are lower bounds
};

/// The cost of parsing the UTF-8 page `html`; the pass stops once the work passes `workLimit`
/// or the elements pass `elementLimit`.
HtmlParseCost EstimateHtmlParseCost(std::string_view html, std::uint64_t workLimit,
                                    std::uint64_t elementLimit);

} // namespace lexiquant
