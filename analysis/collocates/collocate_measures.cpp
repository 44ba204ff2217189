#include "analysis/collocates/collocate_measures.h"

#include <cmath>

#include "analysis/compare/decimal_rounding.h"

namespace lexiquant {

namespace {

using Wide = __int128;

/// R1 = f(node) x (L + R), exactly.
Wide SpanPositions(const CollocateCounts& counts) noexcept {
    return Wide{counts.nodeFrequency} * counts.spanPositions;
}

/// numerator / denominator of two whole numbers, so that equal ratios give the same number
/// however they are made up (a division rounds its exact quotient): measures that are equal for
/// different counts then tie exactly.
long double Ratio(Wide numerator, Wide denominator) noexcept {
    return static_cast<long double>(numerator) / static_cast<long double>(denominator);
}

/// O ln (O / E) of one cell of the table; nothing for a cell with O <= 0 or E <= 0.
long double CellTerm(Wide observed, Wide row, Wide column, Wide total) noexcept {
    if (observed <= 0 || row <= 0 || column <= 0)
        return 0;
    // O / E = O N / (row x column).
    return static_cast<long double>(observed) * std::log(Ratio(observed * total, row * column));
}

double LogLikelihood(const CollocateCounts& counts) noexcept {
    // The cells from whole numbers: 128 bits hold R1 and the differences exactly.
    const Wide n = counts.words;
    const Wide r1 = SpanPositions(counts);
    const Wide fc = counts.collocateFrequency;
    const Wide o11 = counts.cooccurrences;
    const long double sum = CellTerm(o11, r1, fc, n) + CellTerm(r1 - o11, r1, n - fc, n) +
                            CellTerm(fc - o11, n - r1, fc, n) +
                            CellTerm(n - r1 - fc + o11, n - r1, n - fc, n);
    return static_cast<double>(2 * sum);
}

} // namespace

double SpanPositionsOfNode(const CollocateCounts& counts) noexcept {
    return static_cast<double>(SpanPositions(counts));
}

double ExpectedCooccurrences(const CollocateCounts& counts) noexcept {
    return static_cast<double>(
        Ratio(SpanPositions(counts) * counts.collocateFrequency, Wide{counts.words}));
}

double MeasureValue(CollocateMeasure measure, const CollocateCounts& counts) noexcept {
    const Wide o11 = counts.cooccurrences;
    // O11 / E11 = O11 N / (R1 f(c)).
    const Wide expectedDenominator = SpanPositions(counts) * counts.collocateFrequency;
    switch (measure) {
    case CollocateMeasure::MI:
        return static_cast<double>(std::log2(Ratio(o11 * counts.words, expectedDenominator)));
    case CollocateMeasure::MI3:
        return static_cast<double>(
            std::log2(static_cast<long double>(o11) * static_cast<long double>(o11) *
                      Ratio(o11 * counts.words, expectedDenominator)));
    case CollocateMeasure::TScore: {
        const long double observed = static_cast<long double>(o11);
        return static_cast<double>((observed - Ratio(expectedDenominator, Wide{counts.words})) /
                                   std::sqrt(observed));
    }
    case CollocateMeasure::LogLikelihood:
        return LogLikelihood(counts);
    case CollocateMeasure::LogDice:
        return static_cast<double>(
            14 + std::log2(Ratio(2 * o11, Wide{counts.nodeFrequency} + counts.collocateFrequency)));
    case CollocateMeasure::Frequency:
        return static_cast<double>(o11);
    }
    return 0;
}

std::string_view MeasureOptionName(CollocateMeasure measure) noexcept {
    switch (measure) {
    case CollocateMeasure::MI:
        return "mi";
    case CollocateMeasure::MI3:
        return "mi3";
    case CollocateMeasure::TScore:
        return "t";
    case CollocateMeasure::LogLikelihood:
        return "ll";
    case CollocateMeasure::LogDice:
        return "logdice";
    case CollocateMeasure::Frequency:
        return "freq";
    }
    return {};
}

std::optional<CollocateMeasure> MeasureOfOptionName(std::string_view name) noexcept {
    for (const CollocateMeasure measure : kCollocateMeasures)
        if (MeasureOptionName(measure) == name)
            return measure;
    return std::nullopt;
}

std::string_view MeasureName(CollocateMeasure measure) noexcept {
    switch (measure) {
    case CollocateMeasure::MI:
        return "MI";
    case CollocateMeasure::MI3:
        return "MI3";
    case CollocateMeasure::TScore:
        return "T-score";
    case CollocateMeasure::LogLikelihood:
        return "Log-likelihood";
    case CollocateMeasure::LogDice:
        return "logDice";
    case CollocateMeasure::Frequency:
        return "Frequency";
    }
    return {};
}

std::string MeasureText(double value, std::string_view decimalSeparator) {
    return RoundedDecimalText(value, kCollocateMeasureDecimals, decimalSeparator);
}

} // namespace lexiquant
