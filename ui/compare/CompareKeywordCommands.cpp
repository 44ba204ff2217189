// The Compare window's keyword commands: the counts file as a reference, finding the keywords of
// the target against the reference on the worker thread, saving them as the counter's CSV, the
// picture of the strongest, and Show in context for a keyword.
#include <QFile>
#include <QLabel>
#include <QTableView>

#include "analysis/compare/decimal_rounding.h"
#include "platform/errors.h"
#include "platform/operation_progress.h"
#include "ui/chart/PictureFile.h"
#include "ui/common/LongOperation.h"
#include "ui/common/UserLocale.h"
#include "ui/common/WaitCursor.h"
#include "ui/compare/CompareCounting.h"
#include "ui/compare/CompareOrders.h"
#include "ui/compare/CompareTableLook.h"
#include "ui/compare/CompareWindow.h"
#include "ui/compare/KeywordChart.h"
#include "ui/compare/KeywordModel.h"
#include "ui/compare/KeywordPicture.h"
#include "ui/compare/KeywordsPane.h"
#include "ui/compare/TextListModel.h"

namespace {

/// The file types of Add Counts File: their names in the user's language, their patterns as
/// they are.
QStringList CountsFilters() {
    return {CompareWindow::tr("Counts files") + QStringLiteral(" (*.counts)"),
            CompareWindow::tr("All files") + QStringLiteral(" (*)")};
}

/// The caption under the keywords: how many passed, and the log-likelihood they reached.
QString KeywordsCaption(const lexiquant::KeywordSelection& selection,
                        const lexiquant::KeywordOptions& options, bool phrases,
                        const std::string& decimalSeparator) {
    // Each comparison adds 0 or 1, and what is not negative counts as positive: 12 keywords with 3
    // negative give 9 positive.
    std::size_t negative = 0;
    for (const lexiquant::Keyword& keyword : selection.keywords)
        negative += keyword.measures.sign == lexiquant::KeywordSign::Negative;
    const std::size_t positive = selection.keywords.size() - negative;
    const QString level = QString::fromUtf8(lexiquant::SignificanceText(options.significance));
    //: The significance level the keywords passed: "p < 0.05"
    const QString significance = options.bonferroni
                                     ? CompareWindow::tr("p < %1 with Bonferroni's correction")
                                     : CompareWindow::tr("p < %1");
    QString caption;
    if (options.negative)
        caption = phrases ? CompareWindow::tr("%1 positive and %2 negative key phrases at %3: "
                                              "log-likelihood at least %4")
                          : CompareWindow::tr("%1 positive and %2 negative keywords at %3: "
                                              "log-likelihood at least %4");
    else
        caption =
            phrases ? CompareWindow::tr("%1 positive key phrases at %2: log-likelihood at least %3")
                    : CompareWindow::tr("%1 positive keywords at %2: log-likelihood at least %3");
    const QString criticalValue = QString::fromStdString(lexiquant::RoundedDecimalText(
        selection.criticalValue, lexiquant::kMeasureDecimals, decimalSeparator));
    // The level is put into its own text first, giving for example "p < 0.05", and that text then
    // fills %3 when negative keywords are wanted and %2 when not. The arguments must follow the
    // numbering of the caption chosen above.
    return options.negative
               ? caption.arg(QString::number(positive), QString::number(negative),
                             significance.arg(level), criticalValue)
               : caption.arg(QString::number(positive), significance.arg(level), criticalValue);
}

} // namespace

void CompareWindow::AddCountsFile1Click() {
    const QStringList files = chooseFiles(this, CountsFilters());
    if (!files.isEmpty())
        addPaths(files);
}

// Collects the texts, choices and options first, counts them in the long operation, and changes
// the shown keywords only once a table has come back. A side without texts, an error or a cancel
// therefore leaves the earlier result in place.
void CompareWindow::FindKeywords1Click() {
    const std::vector<std::size_t> target = texts_->texts().withRole(KeywordRole::Target);
    const std::vector<std::size_t> reference = texts_->texts().withRole(KeywordRole::Reference);
    if (target.empty())
        throw lexiquant::Error(tr("Check the texts of the target").toStdString());
    if (reference.empty())
        throw lexiquant::Error(tr("Check the texts of the reference").toStdString());
    const std::vector<TextToCount> targetTexts = textsToCount(target);
    const std::vector<TextToCount> referenceTexts = textsToCount(reference);
    const CountChoices choices = source_.choices();
    const lexiquant::KeywordOptions options = keywordsPane_->options();
    // The work gets a collator of its own, made from the locale's name, so it does not share the
    // window's.
    const lexiquant::WordCollator collator(locale_->collator().localeName());
    CountedEditorText counted;
    std::optional<lexiquant::KeywordTable> found =
        longOperation_->compute([&](lexiquant::OperationProgress& progress) {
            // The editor's text is looked for in the target first, and in the reference only if it
            // is not there. A column found in the reference is dropped, because a keyword's target
            // count says nothing about a reference text.
            counted = countedEditorText(choices, targetTexts);
            if (!counted.counted) {
                counted = countedEditorText(choices, referenceTexts);
                counted.column.reset();
            }
            return FindKeywordsOf(targetTexts, referenceTexts, choices, options, collator,
                                  progress);
        });
    if (!found)
        return; // cancelled: the keywords stay as they were
    WaitCursor hourglass;
    const bool phrases = choices.phraseLength > 1;
    // Show in context finds a keyword's count in the editor's text when that is the target.
    counted.column = target.size() == 1 && counted.column ? counted.column : std::nullopt;
    // With two or more target texts the target count covers them together, so it cannot serve as
    // the editor's text's own count; the column kept here is set for a lone target text only.
    keywordsCounted_ = counted;
    keywordsFound_ = true;
    const std::string& separator = locale_->decimalSeparator();
    keywordsPane_->tableCaption()->setText(
        KeywordsCaption(found->selection, options, phrases, separator));
    // The caption and the bars are made from the table found before it is moved into the model;
    // nothing may read found after that move.
    std::vector<KeywordBar> bars = StrongestKeywords(found->selection.keywords);
    // The heading for no bars at all, handed to the chart along with the bars.
    const QString empty = QString::fromStdString(KeywordPictureHeading({}, phrases));
    keywords_->setTable(std::move(*found), separator);
    keywordsPane_->chart()->setBars(std::move(bars), separator, empty);
    keywordsPane_->refitChart();
    // Positive keywords by log-likelihood, then negative ones: no one column's order.
    ShowSortColumn(*keywordsPane_->table(), -1);
    FitColumns(*keywordsPane_->table());
    keywordsPane_->fitTableWidth();
    // An empty table has no first row to make current.
    if (keywords_->rowCount() > 0)
        keywordsPane_->table()->setCurrentIndex(keywords_->index(0, 0));
    // Comes last, so that the commands are updated from the new keywords and the new current row.
    updateCommands();
}

// Saves the table the model holds, which is the last completed result, even if the choices or the
// checked texts have changed since.
void CompareWindow::SaveKeywords1Click() {
    if (!keywordsFound_)
        return;
    const QString name = chooseTableFile(this);
    if (name.isEmpty())
        return;
    // Set only after the dialog has closed, so the busy cursor covers the writing and not the
    // user's choosing.
    WaitCursor busy;
    SaveKeywordsCsv(QFile::encodeName(name).toStdString(), keywords_->table());
}

void CompareWindow::SavePicture1Click() {
    if (!keywordsFound_)
        return;
    const QString chosen = choosePictureFile(this);
    if (chosen.isEmpty())
        return;
    WaitCursor busy;
    // The picture points at the chart's own bars instead of copying them, so the chart must keep
    // them unchanged until the picture is saved.
    const std::vector<KeywordBar>& bars = keywordsPane_->chart()->bars();
    const KeywordPicture picture{
        QString::fromStdString(KeywordPictureHeading(bars, keywords_->table().phraseLength > 1)),
        &bars, locale_->decimalSeparator()};
    SaveKeywordPicture(WithPictureExtension(chosen, false), picture);
}

// Passes on what was recorded when the keywords were counted, not the present choices. Without a
// column the expected count is given as 0, since the target count is then not that of the editor's
// text alone.
void CompareWindow::ShowKeywordInContext1Click() {
    const int row = keywordsPane_->currentRow();
    if (row < 0)
        return;
    const lexiquant::Keyword& keyword = keywords_->keywordAt(row);
    showInContext(QString::fromStdString(keyword.word), keyword.word,
                  keywordsCounted_.column ? keyword.targetCount : 0, keywordsCounted_);
}

void CompareWindow::KeywordBarClick(std::size_t place) {
    // A bar's place is not a table row, so the model translates it; a negative answer leaves the
    // selection alone.
    const int row = keywords_->rowOfKeyword(place);
    if (row < 0)
        return;
    const QModelIndex index = keywords_->index(row, KeywordModel::WordColumn);
    keywordsPane_->table()->setCurrentIndex(index);
    keywordsPane_->table()->scrollTo(index);
    // The focus moves to the table so that the keyboard carries on from the row just chosen.
    keywordsPane_->table()->setFocus();
}
