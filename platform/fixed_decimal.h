// Writing exact fixed-point figures: a whole number of hundredths, ten-thousandths ... as
// digits with the locale's decimal separator.
#pragma once

#include <string>
#include <string_view>

namespace lexiquant {

/// 10^exponent, exponent 0 to 38.
unsigned __int128 PowerOfTen(int exponent) noexcept;

/// The decimal digits of `value`: "0" for zero.
std::string DecimalDigits(unsigned __int128 value);

/// `units` counted in 10^-decimals, with `decimalSeparator` before the decimals (none when
/// `decimals` is 0): FixedDecimalText(1234, 2, ",") is "12,34", (5, 4, ".") is "0.0005".
std::string FixedDecimalText(unsigned __int128 units, int decimals,
                             std::string_view decimalSeparator);

} // namespace lexiquant
