/*
 * Puts the chart's heading, the statistics' lines and the bars' shares into the user's language
 * just before they are shown. The heading is chosen here from two numbers, while the other texts
 * arrive in English and are recognised by comparing them with the constants below. Those constants
 * therefore have to match the incoming text letter for letter, spaces included. Text that matches
 * nothing is passed on unchanged, so an unknown label or ending shows in English rather than
 * failing.
 */
#include "ui/chart/ChartTexts.h"

#include <QCoreApplication>

#include <string_view>

namespace {

/// The statistics' labels as the engine writes them; each is looked up by its English text.
const char* const kFigureLabels[] = {QT_TRANSLATE_NOOP("ChartStatistics", "Total Word Count"),
                                     QT_TRANSLATE_NOOP("ChartStatistics", "Total Phrase Count"),
                                     QT_TRANSLATE_NOOP("ChartStatistics", "Total Unique Words"),
                                     QT_TRANSLATE_NOOP("ChartStatistics", "Total Unique Phrases"),
                                     QT_TRANSLATE_NOOP("ChartStatistics", "Type/Token Ratio"),
                                     QT_TRANSLATE_NOOP("ChartStatistics", "Hapax Legomena"),
                                     QT_TRANSLATE_NOOP("ChartStatistics", "Average Word Length"),
                                     QT_TRANSLATE_NOOP("ChartStatistics", "Longest Word")};

/// The engine's label of the line whose value holds words besides the figures.
constexpr std::string_view kLongestWordLabel = "Longest Word";

/// The engine's endings of a bar's share.
constexpr std::string_view kOfAllWords = " of all words";
constexpr std::string_view kOfAllPhrases = " of all phrases";

/// "Mahershalalhashbaz (18 characters)" in the user's language; the value as it is when it is
/// not "WORD (N characters)" or "WORD (1 character)".
std::string LongestWordValue(const std::string& value) {
    // Searching from the end keeps a word that itself holds " (" whole, since only the last such
    // pair can open the length.
    const std::size_t open = value.rfind(" (");
    if (open == std::string::npos || !value.ends_with(')'))
        return value;
    const QString word = QString::fromStdString(value.substr(0, open));
    // The 3 takes off the two characters of " (" and the closing bracket. For "Mahershalalhashbaz
    // (18 characters)", 34 characters long, open is 18, so 13 characters are taken from position
    // 20: "18 characters".
    const std::string inside = value.substr(open + 2, value.size() - open - 3);
    if (inside == "1 character")
        return QCoreApplication::translate("ChartStatistics", "%1 (1 character)")
            .arg(word)
            .toStdString();
    const std::size_t blank = inside.find(' ');
    const std::string digits = inside.substr(0, blank);
    // The test for a missing blank has to come first, because substr(npos) in the last test would
    // throw.
    if (blank == std::string::npos || digits.empty() ||
        digits.find_first_not_of("0123456789") != std::string::npos ||
        inside.substr(blank) != " characters")
        return value;
    //: The longest word and its length
    return QCoreApplication::translate("ChartStatistics", "%1 (%2 characters)")
        .arg(word, QString::fromStdString(digits))
        .toStdString();
}

} // namespace

// A phraseLength of 1 or less counts as single words: (20, 1) gives "The 20 most frequent words"
// and (20, 3) "The 20 most frequent phrases of 3 words".
QString ChartHeadingText(std::size_t bars, int phraseLength) {
    const QString length = QString::number(phraseLength);
    const QString count = QString::number(bars);
    if (phraseLength > 1) {
        if (bars == 0)
            return QCoreApplication::translate("ChartPane", "No phrases of %1 words").arg(length);
        if (bars == 1)
            return QCoreApplication::translate("ChartPane", "The most frequent phrase of %1 words")
                .arg(length);
        return QCoreApplication::translate("ChartPane", "The %1 most frequent phrases of %2 words")
            .arg(count, length);
    }
    if (bars == 0)
        return QCoreApplication::translate("ChartPane", "No words");
    if (bars == 1)
        return QCoreApplication::translate("ChartPane", "The most frequent word");
    return QCoreApplication::translate("ChartPane", "The %1 most frequent words").arg(count);
}

lexiquant::FigureLine ShownFigureLine(const lexiquant::FigureLine& line) {
    lexiquant::FigureLine shown = line;
    for (const char* label : kFigureLabels)
        if (line.label == label)
            shown.label = QCoreApplication::translate("ChartStatistics", label).toStdString();
    // Tests the label of `line`, not of `shown`, which may already be translated by now.
    if (line.label == kLongestWordLabel)
        shown.value = LongestWordValue(line.value);
    return shown;
}

lexiquant::ChartBar ShownBar(lexiquant::ChartBar bar) {
    // Cuts the ending off the tip: "40.00% of all words" has 19 characters and the ending 13,
    // which leaves "40.00%". Call it only once ends_with has matched, or the subtraction could
    // wrap below zero.
    const auto share = [&bar](std::string_view ending) {
        return QString::fromStdString(bar.tip.substr(0, bar.tip.size() - ending.size()));
    };
    //: %1 is the share with its percent sign, as the results table writes it: "40.00%"
    if (bar.tip.ends_with(kOfAllWords))
        bar.tip = QCoreApplication::translate("ChartPane", "%1 of all words")
                      .arg(share(kOfAllWords))
                      .toStdString();
    else if (bar.tip.ends_with(kOfAllPhrases))
        bar.tip = QCoreApplication::translate("ChartPane", "%1 of all phrases")
                      .arg(share(kOfAllPhrases))
                      .toStdString();
    return bar;
}
