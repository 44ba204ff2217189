#include "analysis/compare/critical_values.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <boost/math/distributions/normal.hpp>

namespace lexiquant {

namespace {

struct Level {
    Significance significance;
    double probability;
    std::string_view text;
    /// The cut-off that keyword tools publish for the level and compare against (for p <
    /// 0.0001 it is 15.13, a little below the quantile's 15.1367), so that a list made here
    /// keeps the same words as theirs.
    double publishedCriticalValue;
};

constexpr std::array kLevels{
    Level{Significance::P05, 0.05, "0.05", 3.84},
    Level{Significance::P01, 0.01, "0.01", 6.63},
    Level{Significance::P001, 0.001, "0.001", 10.83},
    Level{Significance::P0001, 0.0001, "0.0001", 15.13},
};

const Level& LevelOf(Significance significance) noexcept {
    return *std::find_if(kLevels.begin(), kLevels.end(), [significance](const Level& level) {
        return level.significance == significance;
    });
}

} // namespace

double SignificanceProbability(Significance significance) noexcept {
    return LevelOf(significance).probability;
}

std::string_view SignificanceText(Significance significance) noexcept {
    return LevelOf(significance).text;
}

std::optional<Significance> SignificanceNamed(std::string_view text) noexcept {
    for (const Level& level : kLevels)
        if (level.text == text)
            return level.significance;
    return std::nullopt;
}

double UpperNormalQuantile(double tail) {
    if (!(tail > 0 && tail < 1))
        throw std::invalid_argument("A normal quantile's tail is between 0 and 1");
    // The complement form inverts the tail itself: 1 - tail would lose a tiny tail's digits.
    return boost::math::quantile(
        boost::math::complement(boost::math::normal_distribution<double>(), tail));
}

double ChiSquareCriticalValue(double probability) {
    if (!(probability > 0 && probability < 1))
        throw std::invalid_argument("A significance level is between 0 and 1");
    const double z = UpperNormalQuantile(probability / 2);
    return z * z;
}

double KeywordCriticalValue(Significance significance, bool bonferroni, std::int64_t words) {
    const double probability = SignificanceProbability(significance);
    if (!bonferroni)
        return LevelOf(significance).publishedCriticalValue;
    return ChiSquareCriticalValue(probability /
                                  static_cast<double>(std::max<std::int64_t>(words, 1)));
}

} // namespace lexiquant
