// The association measures of a collocate with its node: how much more often the collocate
// stands in the node's spans than chance would put it there, from the counts of a 2 x 2 table
// (in a span or not, the collocate or another word).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexiquant {

enum class CollocateMeasure { MI, MI3, TScore, LogLikelihood, LogDice, Frequency };

/// The measures in the order the window offers them and --help lists them.
inline constexpr CollocateMeasure kCollocateMeasures[] = {
    CollocateMeasure::MI,      CollocateMeasure::MI3,
    CollocateMeasure::TScore,  CollocateMeasure::LogLikelihood,
    CollocateMeasure::LogDice, CollocateMeasure::Frequency};

/// The measure ranked by unless another is chosen.
inline constexpr CollocateMeasure kDefaultCollocateMeasure = CollocateMeasure::LogLikelihood;

/// The decimals of a measure as tables and files write it.
inline constexpr int kCollocateMeasureDecimals = 4;

/// The counts one collocate's measures are made of.
struct CollocateCounts {
    std::int64_t cooccurrences = 0;      ///< O11: the times the collocate stands in a span
    std::int64_t collocateFrequency = 0; ///< f(c): its count in the whole text
    std::int64_t nodeFrequency = 0;      ///< f(node): the node's count in the whole text
    std::int64_t spanPositions = 0;      ///< L + R: the words a span looks at
    std::int64_t words = 0;              ///< N: the text's words
};

/// R1 = f(node) x (L + R): the span positions of all the node's occurrences.
double SpanPositionsOfNode(const CollocateCounts& counts) noexcept;

/// E11 = R1 x f(c) / N: the times chance would put the collocate in a span.
double ExpectedCooccurrences(const CollocateCounts& counts) noexcept;

/// The measure of a collocate, unrounded; the counts must all be at least 1.
///   MI             log2 (O11 / E11)
///   MI3            log2 (O11^3 / E11)
///   T-score        (O11 - E11) / sqrt O11
///   log-likelihood G2 = 2 x sum of O ln (O / E) over the cells of the table O11,
///                  O12 = R1 - O11, O21 = f(c) - O11, O22 = N - R1 - f(c) + O11, each E its
///                  row total x its column total / N. Nothing is clamped: a cell with O <= 0
///                  adds nothing, whatever its E, and so does a cell whose E is not above 0
///                  (which only a node whose spans hold more positions than the text has words
///                  can give), where O ln (O / E) has no value
///   logDice        14 + log2 (2 O11 / (f(node) + f(c)))
///   Frequency      O11
/// Always a finite number.
double MeasureValue(CollocateMeasure measure, const CollocateCounts& counts) noexcept;

/// The measure's name on the command line and in the CSV's header: mi, mi3, t, ll, logdice,
/// freq.
std::string_view MeasureOptionName(CollocateMeasure measure) noexcept;
/// The measure of an option name; nothing for a name that is none.
std::optional<CollocateMeasure> MeasureOfOptionName(std::string_view name) noexcept;
/// The measure's name for people: MI, MI3, T-score, Log-likelihood, logDice, Frequency.
std::string_view MeasureName(CollocateMeasure measure) noexcept;

/// A measure's value with four decimals, rounded half away from zero from the double's exact
/// value, `decimalSeparator` between the digits: "12.0000", "-0.5000".
std::string MeasureText(double value, std::string_view decimalSeparator);

} // namespace lexiquant
