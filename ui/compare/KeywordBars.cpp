/*
 * Picks the bars of the keywords' picture out of a selection and words the heading above them.
 * Each sign is filtered, sorted and cut on its own, then the two runs are joined with the negative
 * one reversed. The heading counts the bars it is given, so it tells what the picture shows and
 * not how many keywords the selection has.
 */
#include "ui/compare/KeywordBars.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>

namespace {

std::vector<KeywordBar> StrongestOfSign(std::span<const lexiquant::Keyword> keywords, bool negative,
                                        std::size_t perSign) {
    std::vector<KeywordBar> bars;
    // The place counts through the whole selection, not within one sign, so it still finds the
    // keyword after the sorting and cutting below.
    for (std::size_t place = 0; place < keywords.size(); ++place) {
        const lexiquant::Keyword& keyword = keywords[place];
        // A keyword of any sign other than Negative goes with the positive ones.
        if ((keyword.measures.sign == lexiquant::KeywordSign::Negative) == negative)
            bars.push_back(KeywordBar{keyword.word, keyword.measures.logRatio,
                                      keyword.figures.logRatio, negative, place});
    }
    // The strongest of a sign: the greatest Log Ratios of positive keywords, the least of
    // negative ones.
    std::stable_sort(bars.begin(), bars.end(),
                     [negative](const KeywordBar& a, const KeywordBar& b) {
                         // Equal Log Ratios compare false both ways, and the stable sort then
                         // leaves them in selection order.
                         return negative ? a.logRatio < b.logRatio : a.logRatio > b.logRatio;
                     });
    // Cutting has to follow the sort, or the first keywords of the selection would stay instead of
    // the strongest.
    if (bars.size() > perSign)
        bars.resize(perSign);
    return bars;
}

} // namespace

// With Log Ratios 3, -1, 5, -4, 2 and two per sign, the positive run is 5, 3 and the negative run
// -4, -1. Reversed, the latter gives 5, 3, -1, -4.
std::vector<KeywordBar> StrongestKeywords(std::span<const lexiquant::Keyword> keywords,
                                          std::size_t perSign) {
    std::vector<KeywordBar> bars = StrongestOfSign(keywords, false, perSign);
    std::vector<KeywordBar> negative = StrongestOfSign(keywords, true, perSign);
    // From the most positive down: the negative ones end with the least Log Ratio.
    bars.insert(bars.end(), negative.rbegin(), negative.rend());
    return bars;
}

std::string KeywordPictureHeading(const std::vector<KeywordBar>& bars, bool phrases) {
    if (bars.empty())
        return (phrases ? QCoreApplication::translate("KeywordChart", "No key phrases")
                        : QCoreApplication::translate("KeywordChart", "No keywords"))
            .toStdString();
    // There is at least one bar from here on, so the two counts cannot both be 0.
    const auto negative = static_cast<std::size_t>(std::count_if(
        bars.begin(), bars.end(), [](const KeywordBar& bar) { return bar.negative; }));
    const std::size_t positive = bars.size() - negative;
    QString positivePart, negativePart;
    if (phrases) {
        // A count of 0 takes the plural wording, but its part is then left out of the heading.
        positivePart = positive == 1
                           ? QCoreApplication::translate("KeywordChart", "1 positive key phrase")
                           : QCoreApplication::translate("KeywordChart", "%1 positive key phrases");
        negativePart = negative == 1
                           ? QCoreApplication::translate("KeywordChart", "1 negative key phrase")
                           : QCoreApplication::translate("KeywordChart", "%1 negative key phrases");
    } else {
        positivePart = positive == 1
                           ? QCoreApplication::translate("KeywordChart", "1 positive keyword")
                           : QCoreApplication::translate("KeywordChart", "%1 positive keywords");
        negativePart = negative == 1
                           ? QCoreApplication::translate("KeywordChart", "1 negative keyword")
                           : QCoreApplication::translate("KeywordChart", "%1 negative keywords");
    }
    // The wording for 1 has no %1 to fill, so arg is called for the other counts alone.
    if (positive != 1)
        positivePart = positivePart.arg(QString::number(positive));
    if (negative != 1)
        negativePart = negativePart.arg(QString::number(negative));
    //: The positive and the negative keywords of the picture: "20 positive keywords, 3 negative
    //: keywords"
    const QString parts =
        positive > 0 && negative > 0
            ? QCoreApplication::translate("KeywordChart", "%1, %2").arg(positivePart, negativePart)
        : positive > 0 ? positivePart
                       : negativePart;
    const QString heading =
        phrases ? QCoreApplication::translate("KeywordChart",
                                              "The strongest key phrases by Log Ratio: %1")
                : QCoreApplication::translate("KeywordChart",
                                              "The strongest keywords by Log Ratio: %1");
    return heading.arg(parts).toStdString();
}
