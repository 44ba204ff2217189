// Handing stretches of rows (rows with only line breaks between them) to a counter.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/collocates/collocate_counter.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"
#include "cli/context_search.h"

namespace lexiquant {

/// A stretch of rows separated by line breaks; `continuation` is that of its first row.
inline void AddStretch(WordCounter& counter, std::string_view stretch, bool /*continuation*/) {
    counter.addText(stretch);
}
inline void AddStretch(PhraseCounter& counter, std::string_view stretch, bool continuation) {
    counter.addText(stretch, continuation);
}
inline void AddStretch(ContextSearch& search, std::string_view stretch, bool continuation) {
    search.addText(stretch, continuation);
}
inline void AddStretch(CollocateCounter& counter, std::string_view stretch, bool continuation) {
    counter.addText(stretch, continuation);
}

} // namespace lexiquant
