// Writing exact fixed-point figures.
#include "platform/fixed_decimal.h"

namespace lexiquant {

// 10^38 still fits in 128 bits, whose largest value is about 3.4 * 10^38; 10^39 would wrap around.
unsigned __int128 PowerOfTen(int exponent) noexcept {
    unsigned __int128 power = 1;
    for (int k = 0; k < exponent; ++k)
        power *= 10;
    return power;
}

std::string DecimalDigits(unsigned __int128 value) {
    // The largest 128-bit value has 39 digits; they are filled in from the back.
    char digits[40];
    char* start = digits + sizeof digits;
    do {
        *--start = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    return std::string(start, digits + sizeof digits);
}

std::string FixedDecimalText(unsigned __int128 units, int decimals,
                             std::string_view decimalSeparator) {
    const unsigned __int128 scale = PowerOfTen(decimals);
    std::string text = DecimalDigits(units / scale);
    if (decimals > 0) {
        const std::string fraction = DecimalDigits(units % scale);
        text += decimalSeparator;
        // Puts back the zeros DecimalDigits leaves off: 1005 with 2 decimals splits into 10 and 5,
        // so one "0" goes before the 5.
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

} // namespace lexiquant
