// The critical values that a keyword's log-likelihood must reach: chi-square with one degree of
// freedom at the significance levels offered, or with Bonferroni's correction for many words.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lexiquant {

/// The significance levels offered: p < 0.05, 0.01, 0.001, 0.0001.
enum class Significance { P05, P01, P001, P0001 };

/// 0.05, 0.01, 0.001 or 0.0001.
double SignificanceProbability(Significance significance) noexcept;

/// "0.05", "0.01", "0.001" or "0.0001".
std::string_view SignificanceText(Significance significance) noexcept;

/// The level written as SignificanceText writes it; nothing for any other text.
std::optional<Significance> SignificanceNamed(std::string_view text) noexcept;

/// Φ⁻¹(1 - tail), the standard normal quantile with `tail` above it, to full double precision
/// however small the tail (Boost.Math's inverse of erfc). Throws std::invalid_argument unless
/// 0 < tail < 1.
double UpperNormalQuantile(double tail);

/// The value that chi-square with one degree of freedom passes with `probability`:
/// (Φ⁻¹(1 - probability / 2))^2, so 3.8415 for 0.05. Throws std::invalid_argument unless
/// 0 < probability < 1.
double ChiSquareCriticalValue(double probability);

/// The critical value at `significance`: the published cut-off (3.84, 6.63, 10.83, 15.13);
/// with Bonferroni's correction for `words` tests, the quantile at the probability divided by
/// `words` (taken as 1 when there is no word): (Φ⁻¹(1 - p / (2 n)))^2.
double KeywordCriticalValue(Significance significance, bool bonferroni, std::int64_t words);

} // namespace lexiquant
