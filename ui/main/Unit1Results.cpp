// The main window's results commands: Count Words, sorting by a heading, Add to filter list,
// Save results and Print.
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>
#include <charconv>
#include <cstring>
#include <optional>
#include <thread>

#include "analysis/context/listed_occurrences.h"
#include "analysis/context/occurrences.h"
#include "analysis/phrases/sliced_count.h"
#include "analysis/phrases/threaded_count.h"
#include "analysis/text/text_fingerprint.h"
#include "analysis/text/text_snapshot.h"
#include "analysis/words/word_count.h"
#include "output/report_printer.h"
#include "output/results_csv.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"
#include "ui/common/LongOperation.h"
#include "ui/common/TextRoom.h"
#include "ui/common/UserLocale.h"
#include "ui/common/WaitCursor.h"
#include "ui/context/ContextWindow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsFileName.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

constexpr int kWordsColumnWidth = 300;
constexpr int kCountColumnWidth = 50;
constexpr int kPercentageColumnWidth = 100;

/// The save dialog of Save results: one file type, ".CSV" added to a name typed without an
/// extension, no question before replacing a file.
QString AskResultsFileName(QWidget* parent, const QString& proposed) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    //: The file type of Save results; %1 is the file name pattern.
    dialog.setNameFilter(
        QCoreApplication::translate("TForm1", "Text File (CSV) (%1)").arg(QStringLiteral("*.CSV")));
    dialog.setDefaultSuffix(QStringLiteral("CSV"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

void TForm1::setupResultsPane(QWidget* tab) {
    userLocale = new UserLocale(this);
    resultsModel = new ResultsModel(this);

    ListView1 = new ResultsListView(tab);
    ListView1->setModel(resultsModel);
    // A translated heading may need more than the column was designed with.
    const QHeaderView& headings = *ListView1->horizontalHeader();
    ListView1->setColumnWidth(0, HeaderSectionWidthFor(headings, 0, kWordsColumnWidth));
    ListView1->setColumnWidth(1, HeaderSectionWidthFor(headings, 1, kCountColumnWidth));
    ListView1->setColumnWidth(2, HeaderSectionWidthFor(headings, 2, kPercentageColumnWidth));
    tab->layout()->addWidget(ListView1);
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TForm1::ListView1ColumnClick);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* addToFilter = PopupMenu1->addAction(tr("Add to filter list"));
    addToFilter->setObjectName(QStringLiteral("Addtofilterlist1"));
    connect(addToFilter, &QAction::triggered, this, &TForm1::Addtofilterlist1Click);
    QAction* showInContext = PopupMenu1->addAction(tr("Show in context"));
    showInContext->setObjectName(QStringLiteral("Showincontext1"));
    showInContext->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    showInContext->setShortcutContext(Qt::WidgetShortcut);
    ListView1->addAction(showInContext);
    connect(showInContext, &QAction::triggered, this, &TForm1::Showincontext1Click);
    connect(AdvMemo1, &TAdvMemo::textChanged, this, &TForm1::noteEditorChange);
    ListView1->setContextMenu(PopupMenu1);

    chooseResultsFile = [this](const QString& proposed) {
        return AskResultsFileName(this, proposed);
    };
}

void TForm1::ToolButton9Click() {
    // The text as it stands, taken without copying it: the count reads it on the worker thread.
    const lexiquant::TextSnapshot text = AdvMemo1->snapshot();
    if (text.isBlank())
        throw lexiquant::NoTextError();

    const int length = countLength_;
    const bool phrases = length > 1;
    const lexiquant::FilterList filter = frmFilter->filterList();
    // The count's own collator: a locale change read while the count works replaces the
    // window's.
    const lexiquant::WordCollator collator(userLocale->collator().localeName());
    const std::string decimalSeparator = userLocale->decimalSeparator();
    const lexiquant::WordForms forms = wordForms_;
    // As many threads as the counter takes by default: the same rows with any number.
    const int threads = lexiquant::AvailableCores();
    std::uint64_t fingerprint = 0;
    std::optional<lexiquant::CountResult> counted =
        longOperation->compute([&](lexiquant::OperationProgress& progress) {
            // The fingerprint of the counted text is made by the count's threads from the chunks
            // they count, while the chunks are at hand.
            lexiquant::CountResult result =
                phrases ? lexiquant::CountPhrasesOfRowsInSlices(
                              text, length, filter, collator, decimalSeparator, progress,
                              lexiquant::kCountSliceBytes, forms, threads, &fingerprint)
                        : lexiquant::CountWordsInSlices(text, filter, collator, decimalSeparator,
                                                        progress, lexiquant::kCountSliceBytes,
                                                        forms, threads, &fingerprint);
            // Escape pressed while the last steps ran still cancels.
            progress.stopIfCancelled();
            return result;
        });
    if (!counted)
        return; // cancelled: the table, the totals, the chart and the tab stay as they were
    lexiquant::CountResult& result = *counted;
    {
        WaitCursor hourglass;
        resultsModel->setRows(std::move(result.rows));
        resultsModel->setPhraseRows(phrases);
        countedLength_ = length;
        countedForms_ = forms;
        countedFilter_ = filter;
        countedText_ = {text.byteCount(), fingerprint};
        showCountInChart(result);
    }
    Label4->setText((phrases ? tr("Total Phrase Count: %1") : tr("Total Word Count: %1"))
                        .arg(result.totals.totalWords));
    Label1->setText((phrases ? tr("Total Unique Phrases: %1") : tr("Total Unique Words: %1"))
                        .arg(result.totals.uniqueWords));
    PageControl1->setCurrentIndex(1);
}

// A count mode chosen from the View menu counts at once when there is text to count.
void TForm1::CountModeClick(int phraseLength) {
    countLength_ = phraseLength;
    countAgainIfText();
}

void TForm1::ListView1ColumnClick(int column) {
    // A word being edited is stored first, so that the sort sees it.
    ListView1->commitWordEdit();
    resultsModel->sortByColumn(column, userLocale->collator());
}

void TForm1::Addtofilterlist1Click() {
    const int row = ListView1->selectedRow();
    if (row < 0)
        return;
    frmFilter->appendWord(
        QString::fromStdString(resultsModel->rows()[static_cast<std::size_t>(row)].word));
}

// Show in context: the occurrences of what the selected row counted (also after its text was
// edited in place) in the editor's text as it is now, every form of it as the count merged
// them.
void TForm1::Showincontext1Click() {
    const int row = ListView1->selectedRow();
    if (row < 0)
        return;
    ListView1->commitWordEdit();
    // The row's words as the count cut them.
    const lexiquant::WordForms forms = countedForms_;
    const lexiquant::ResultRow& shown = resultsModel->rows()[static_cast<std::size_t>(row)];
    // Over the counted text there are as many as the row's count: room for them is made once.
    std::size_t expected = 0;
    std::from_chars(shown.count.data(), shown.count.data() + shown.count.size(), expected);
    showInContext(QString::fromStdString(shown.word),
                  lexiquant::WordsOf(resultsModel->countedText(row), forms), forms, expected,
                  [this](const lexiquant::TextSnapshot& text) { return isCountedText(text); });
}

void TForm1::showInContext(const QString& rowText, const std::vector<std::string>& words,
                           const lexiquant::WordForms& forms, std::size_t expected,
                           std::function<bool(const lexiquant::TextSnapshot&)> isCounted) {
    // The text as it stands, shared with the editor's store, not copied: the list keeps it.
    const lexiquant::TextSnapshot text = AdvMemo1->snapshot();
    const lexiquant::WordCollator collator(userLocale->collator().localeName());
    bool counted = false;
    std::optional<lexiquant::ListedOccurrences> found =
        longOperation->compute([&](lexiquant::OperationProgress& progress) {
            // Whether this is the counted text is told beside the search, on a processor of
            // its own where there is one; the thread is joined on every way out.
            std::jthread checking([&] { counted = isCounted(text); });
            return lexiquant::FindListedOccurrences(text, words, collator, progress, expected,
                                                    lexiquant::kDefaultContextWidth, forms);
        });
    if (!found)
        return;
    if (!frmContext) {
        frmContext = new ContextWindow(this, userLocale);
        connect(frmContext, &ContextWindow::occurrenceChosen, this,
                &TForm1::showOccurrenceInEditor);
    }
    contextCounted_ = std::move(isCounted);
    frmContext->showOccurrences(rowText, std::move(*found), !counted, forms, words.size(),
                                countedFilter_);
    frmContext->present();
}

void TForm1::showOccurrenceInEditor(const lexiquant::Occurrence& occurrence) {
    PageControl1->setCurrentIndex(0);
    if (!AdvMemo1->selectTextAt(static_cast<int>(occurrence.row - 1), occurrence.rowColumn,
                                QString::fromStdString(occurrence.match))) {
        frmContext->refuseJump();
        return;
    }
    raise();
    activateWindow();
    AdvMemo1->setFocus();
}

// Checked only while the Context window is up, and only until it says so.
void TForm1::noteEditorChange() {
    if (!frmContext || !frmContext->isVisible() || frmContext->statusText().size() > 0)
        return;
    if (contextCounted_ && !contextCounted_(AdvMemo1->snapshot()))
        frmContext->markTextChanged();
}

bool TForm1::isCountedText(const lexiquant::TextSnapshot& text) const {
    // Most edits change the size, which tells at once; the fingerprint only when it does not.
    return text.byteCount() == countedText_.bytes &&
           lexiquant::FingerprintOf(text) == countedText_.fingerprint;
}

void TForm1::ToolButton6Click() {
    const QString chosen = chooseResultsFile(lastResultsPath_);
    if (chosen.isEmpty())
        return;
    const QString path = WithDefaultResultsExtension(chosen);
    lastResultsPath_ = path;
    lexiquant::SaveResultsCsv(resultsModel->rows(), QFile::encodeName(path).toStdString());
}

void TForm1::ToolButton8Click() {
    lexiquant::PrintReport(this, resultsModel->captions(), resultsModel->rows());
}
