// An English-like text for benchmarks: common words with Zipf-like frequencies, a long tail of
// rarer made-up words, capitals at sentence starts, punctuation and lines of about 70 characters.
#pragma once

#include <cstddef>
#include <string>

namespace lexiquant::bench {

/// A text of at least `bytes` bytes with about `vocabulary` distinct words; the same arguments
/// give the same text.
std::string MakeEnglishText(std::size_t bytes, std::size_t vocabulary = 30000);

} // namespace lexiquant::bench
