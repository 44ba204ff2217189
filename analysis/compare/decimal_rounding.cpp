// Exact four-decimal figures: rational measures by long division, doubles from their exact
// binary value, a half rounded away from zero.
#include "analysis/compare/decimal_rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/fixed_decimal.h"

namespace lexiquant {

namespace {

constexpr int kMostDecimals = 9;

void CheckDecimals(int decimals) {
    if (decimals < 0 || decimals > kMostDecimals)
        throw std::invalid_argument("A figure has 0 to 9 decimals");
}

/// A whole double of 2^53 or more: its exact digits (a double this large has no fraction, so
/// the conversion rounds nothing), then zero decimals.
std::string WholeDoubleText(double magnitude, int decimals, std::string_view decimalSeparator) {
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::fixed, 0);
    std::string text(buffer.data(), written.ptr);
    if (decimals > 0) {
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(decimals), '0');
    }
    return text;
}

} // namespace

std::string RatioDecimalText(unsigned __int128 numerator, unsigned __int128 denominator,
                             int decimals, std::string_view decimalSeparator) {
    CheckDecimals(decimals);
    constexpr unsigned __int128 kDenominatorLimit = static_cast<unsigned __int128>(1) << 127;
    if (denominator == 0 || denominator >= kDenominatorLimit)
        throw std::invalid_argument("A ratio's denominator is 1 to 2^127 - 1");
    const unsigned __int128 whole = numerator / denominator;
    if (whole >= static_cast<unsigned __int128>(1) << 90)
        throw std::invalid_argument("A ratio to write is less than 2^90");
    // Long division, a digit at a time: 10 * remainder is found by ten additions, each reduced
    // below the denominator, so that nothing passes 2 * denominator < 2^128.
    unsigned __int128 remainder = numerator % denominator;
    unsigned __int128 units = whole;
    for (int place = 0; place < decimals; ++place) {
        unsigned __int128 tenfold = 0;
        int digit = 0;
        for (int k = 0; k < 10; ++k) {
            tenfold += remainder;
            if (tenfold >= denominator) {
                tenfold -= denominator;
                ++digit;
            }
        }
        units = units * 10 + static_cast<unsigned>(digit);
        remainder = tenfold;
    }
    if (2 * remainder >= denominator)
        ++units;
    return FixedDecimalText(units, decimals, decimalSeparator);
}

std::string RoundedDecimalText(double value, int decimals, std::string_view decimalSeparator) {
    CheckDecimals(decimals);
    if (!std::isfinite(value))
        throw std::invalid_argument("A figure to write is a finite number");
    const double magnitude = std::fabs(value);
    const std::string sign = value < 0 ? "-" : "";
    constexpr double kWholeFrom = 9007199254740992.0; // 2^53: every double from here is whole
    if (magnitude >= kWholeFrom)
        return sign + WholeDoubleText(magnitude, decimals, decimalSeparator);
    // magnitude = mantissa / 2^shift exactly, with a mantissa below 2^53 and 0 <= shift.
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    // magnitude * 10^decimals = scaled / 2^shift, where scaled < 2^53 * 10^9 < 2^83.
    const unsigned __int128 scaled = mantissa * PowerOfTen(decimals);
    unsigned __int128 units = 0;
    if (shift < 100) {
        units = scaled >> shift;
        const unsigned __int128 rest = scaled - (units << shift);
        if (2 * rest >= static_cast<unsigned __int128>(1) << shift)
            ++units;
    } // else below 2^83 / 2^100: far under half a unit, so zero
    if (units == 0)
        return FixedDecimalText(0, decimals, decimalSeparator);
    return sign + FixedDecimalText(units, decimals, decimalSeparator);
}

} // namespace lexiquant
