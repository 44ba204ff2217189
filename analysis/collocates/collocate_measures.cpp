#include "analysis/collocates/collocate_measures.h"

#include <cmath>

#include "analysis/compare/decimal_rounding.h"

namespace lexiquant {

namespace {

/// O ln (O / E) of one cell of the table; nothing for a cell with O <= 0 or E <= 0.
double CellTerm(double observed, double expected) noexcept {
    if (observed <= 0 || expected <= 0)
        return 0;
    return observed * std::log(observed / expected);
}

double LogLikelihood(const CollocateCounts& counts) noexcept {
    // The cells from whole numbers: 128 bits hold R1 and the differences exactly.
    using Wide = __int128;
    const Wide n = counts.words;
    const Wide r1 = Wide{counts.nodeFrequency} * counts.spanPositions;
    const Wide fc = counts.collocateFrequency;
    const Wide o11 = counts.cooccurrences;
    const Wide o12 = r1 - o11;
    const Wide o21 = fc - o11;
    const Wide o22 = n - r1 - fc + o11;
    const double total = static_cast<double>(n);
    auto expected = [total](Wide row, Wide column) {
        return static_cast<double>(row) * static_cast<double>(column) / total;
    };
    const double sum = CellTerm(static_cast<double>(o11), expected(r1, fc)) +
                       CellTerm(static_cast<double>(o12), expected(r1, n - fc)) +
                       CellTerm(static_cast<double>(o21), expected(n - r1, fc)) +
                       CellTerm(static_cast<double>(o22), expected(n - r1, n - fc));
    return 2 * sum;
}

} // namespace

double SpanPositionsOfNode(const CollocateCounts& counts) noexcept {
    return static_cast<double>(counts.nodeFrequency) * static_cast<double>(counts.spanPositions);
}

double ExpectedCooccurrences(const CollocateCounts& counts) noexcept {
    return SpanPositionsOfNode(counts) * static_cast<double>(counts.collocateFrequency) /
           static_cast<double>(counts.words);
}

double MeasureValue(CollocateMeasure measure, const CollocateCounts& counts) noexcept {
    const double o11 = static_cast<double>(counts.cooccurrences);
    switch (measure) {
    case CollocateMeasure::MI:
        return std::log2(o11 / ExpectedCooccurrences(counts));
    case CollocateMeasure::MI3:
        return std::log2(o11 * o11 * o11 / ExpectedCooccurrences(counts));
    case CollocateMeasure::TScore:
        return (o11 - ExpectedCooccurrences(counts)) / std::sqrt(o11);
    case CollocateMeasure::LogLikelihood:
        return LogLikelihood(counts);
    case CollocateMeasure::LogDice:
        return 14 + std::log2(2 * o11 /
                              (static_cast<double>(counts.nodeFrequency) +
                               static_cast<double>(counts.collocateFrequency)));
    case CollocateMeasure::Frequency:
        return o11;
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
