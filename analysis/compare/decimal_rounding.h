// Figures written with a fixed number of decimals, rounded half away from zero exactly: from a
// ratio of whole numbers, and from the exact binary value of a double.
#pragma once

#include <string>
#include <string_view>

namespace lexiquant {

/// The decimals of the comparisons' measures (DP, frequencies, log-likelihood, Log Ratio).
inline constexpr int kMeasureDecimals = 4;

/// A measure as the tables show it: its value unrounded (for sorting, charts and JSON), and its
/// text with a fixed number of decimals.
struct DecimalFigure {
    double value = 0;
    std::string text;
    bool operator==(const DecimalFigure&) const = default;
};

/// numerator / denominator with `decimals` decimals (0 to 9), a half going up, computed on the
/// whole numbers without rounding error; `decimalSeparator` stands between the digits.
/// Throws std::invalid_argument when the denominator is 0 or at least 2^127, when `decimals` is
/// out of range, or when the quotient reaches 2^90.
std::string RatioDecimalText(unsigned __int128 numerator, unsigned __int128 denominator,
                             int decimals, std::string_view decimalSeparator);

/// `value` with `decimals` decimals (0 to 9), rounded half away from zero from the double's
/// exact binary value (0.15625 gives "0.1563", 0.00015, stored as 0.000149999..., gives
/// "0.0001"), where printf would round an exact half to even. A figure that rounds to zero is
/// written without a sign. Throws std::invalid_argument for an infinity or NaN, or when
/// `decimals` is out of range.
std::string RoundedDecimalText(double value, int decimals, std::string_view decimalSeparator);

} // namespace lexiquant
