// The Compare window's commands on its texts: adding files and folders (their word totals
// counted on the worker thread), the editor's text, removing texts, counting them side by side,
// saving the table as the counter's CSV, and Show in context for a row.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>

#include "analysis/text/text_fingerprint.h"
#include "platform/errors.h"
#include "platform/operation_progress.h"
#include "ui/common/LongOperation.h"
#include "ui/common/UserLocale.h"
#include "ui/common/WaitCursor.h"
#include "ui/compare/ByTextModel.h"
#include "ui/compare/ComparableFiles.h"
#include "ui/compare/CompareCounting.h"
#include "ui/compare/CompareTableLook.h"
#include "ui/compare/CompareWindow.h"
#include "ui/compare/KeywordsPane.h"
#include "ui/compare/TextListModel.h"
#include "ui/compare/TextsPane.h"

// The result keeps the order of `which`, so a text's place in it is also its column in a count
// made from it. The editor's text is fetched at the time of the call, while a file is passed on as
// a path in the file system's encoding. A row outside the list makes at() throw.
std::vector<TextToCount> CompareWindow::textsToCount(const std::vector<std::size_t>& which) const {
    std::vector<TextToCount> texts;
    texts.reserve(which.size());
    for (std::size_t i : which) {
        const ComparedText& text = texts_->texts().at(i);
        if (text.isEditorText())
            texts.push_back(TextToCount::Editor(source_.editorText()));
        else
            texts.push_back(TextToCount::File(QFile::encodeName(text.path).toStdString()));
    }
    return texts;
}

void CompareWindow::AddFiles1Click() {
    const QStringList files = chooseFiles(this, ComparableFileFilters());
    if (!files.isEmpty())
        addPaths(files);
}

void CompareWindow::AddFolder1Click() {
    const QString folder = chooseFolder(this);
    if (!folder.isEmpty())
        addPaths({folder});
}

void CompareWindow::addPaths(const QStringList& paths) {
    // A folder stands for the comparable files directly in it.
    QStringList files;
    // One call may mix files and folders, as a drop can; the folders are replaced by their files
    // before anything is counted.
    for (const QString& path : paths) {
        if (QFileInfo(path).isDir())
            files.append(ComparableFilesInFolder(path));
        else
            files.append(path);
    }
    files = texts_->texts().newFiles(files);
    if (files.isEmpty())
        return;
    std::vector<TextToCount> toCount;
    toCount.reserve(static_cast<std::size_t>(files.size()));
    for (const QString& file : files)
        toCount.push_back(TextToCount::File(QFile::encodeName(file).toStdString()));
    // The choices are taken once, before the count, so that the totals and the phrase setting
    // passed to the list below belong together.
    const CountChoices choices = source_.choices();
    std::vector<std::int64_t> totals;
    std::exception_ptr failure;
    // The error is held back rather than let through, because the totals already written to
    // `totals` still have to reach the list. The result of run() is not needed: after a cancel,
    // too, the size of `totals` tells how far the count came.
    try {
        longOperation_->run([&](lexiquant::OperationProgress& progress) {
            CountTextTotals(toCount, choices, progress, totals);
        });
    } catch (...) {
        failure = std::current_exception();
    }
    // The files counted before an error or a cancel are added; the error names its file.
    texts_->setPhraseTotals(choices.phraseLength > 1);
    // Totals come in the order of the files, so the first totals.size() files are the counted
    // ones: with five files and three totals, files 0 to 2 are added and the last two are left
    // out.
    texts_->appendFiles(files.mid(0, static_cast<qsizetype>(totals.size())), totals);
    if (failure)
        std::rethrow_exception(failure);
}

// The text joins the list before it is counted, so it stays there even when the count is
// cancelled.
void CompareWindow::AddEditorText1Click() {
    texts_->addEditorText();
    countEditorTextTotal();
}

void CompareWindow::Remove1Click() {
    texts_->remove(textsPane_->selectedTexts());
}

bool CompareWindow::countEditorTextTotal() {
    const std::vector<TextToCount> editorText{TextToCount::Editor(source_.editorText())};
    const CountChoices choices = source_.choices();
    std::vector<std::int64_t> totals;
    // A cancel returns before the list is touched, so the former total and phrase setting stay.
    // After a full count `totals` holds the one entry that front() reads below.
    if (!longOperation_->run([&](lexiquant::OperationProgress& progress) {
            CountTextTotals(editorText, choices, progress, totals);
        }))
        return false;
    texts_->setPhraseTotals(choices.phraseLength > 1);
    texts_->setEditorTextWords(totals.front());
    return true;
}

void CompareWindow::Compare1Click() {
    const std::size_t count = texts_->texts().size();
    if (count < 2)
        throw lexiquant::Error(
            tr("Compare at least two texts: add files to the list").toStdString());
    // Every text of the list is taken, in list order: row i of the list becomes text i of the
    // count, and the names gathered below rely on the same i.
    std::vector<std::size_t> which(count);
    for (std::size_t i = 0; i < count; ++i)
        which[i] = i;
    const std::vector<TextToCount> toCount = textsToCount(which);
    const CountChoices choices = source_.choices();
    const lexiquant::WordCollator collator(locale_->collator().localeName());
    // A local first, copied to the member only after the count succeeds. A cancelled count would
    // otherwise leave the old table paired with the details of a count that it does not show.
    CountedEditorText editorText;
    std::optional<lexiquant::ByTextResult> counted =
        longOperation_->compute([&](lexiquant::OperationProgress& progress) {
            // Both calls get the same `toCount`, so the size and fingerprint noted here describe
            // the very text that is counted in the next line.
            editorText = countedEditorText(choices, toCount);
            return CountSideBySide(toCount, choices, collator, progress);
        });
    if (!counted)
        return; // cancelled: the table stays as it was
    WaitCursor hourglass;
    QStringList names, tips;
    std::vector<std::string> savedNames;
    for (std::size_t i = 0; i < count; ++i) {
        names.append(texts_->texts().shownName(i));
        tips.append(texts_->texts().fullName(i));
        savedNames.push_back(QFile::encodeName(texts_->texts().savedName(i)).toStdString());
    }
    texts_->setPhraseTotals(choices.phraseLength > 1);
    // The totals must be read here, before the result is moved into the table's model below.
    texts_->setWords(counted->textTotals);
    byTextCounted_ = editorText;
    // Kept from this count for saving later, since the list of texts may change while the table
    // stays as it is.
    byTextNames_ = std::move(savedNames);
    byText_->setResult(std::move(*counted), names, tips, locale_->decimalSeparator());
    const QString caption =
        choices.phraseLength > 1 ? tr("%1 phrases in %2 texts") : tr("%1 words in %2 texts");
    // Passing both numbers in one arg() call replaces %1 and %2 together, so the first number
    // cannot be mistaken for a place marker.
    textsPane_->tableCaption()->setText(
        caption.arg(QString::number(byText_->rowCount()), QString::number(count)));
    // The count's order is the words' order.
    ShowSortColumn(*textsPane_->table(), 0);
    FitColumns(*textsPane_->table(), 4); // the totals, range and dispersion
    // A current row lets Show in context work at once, without a click in the table first.
    if (byText_->rowCount() > 0)
        textsPane_->table()->setCurrentIndex(byText_->index(0, 0));
}

void CompareWindow::SaveTable1Click() {
    // The menu has one command for saving, so the tab in front decides which table is meant.
    if (tabs_->currentWidget() == keywordsPane_) {
        SaveKeywords1Click();
        return;
    }
    // No columns means that there is no result to save, and no file name is asked for.
    // updateCommands() enables the button by the same test, but the menu item stays enabled and
    // relies on this one.
    if (byText_->columnCount() == 0)
        return;
    const QString name = chooseTableFile(this);
    if (name.isEmpty())
        return;
    WaitCursor busy;
    // The headings are those kept from the count, not the names now in the list, so they match the
    // columns even after texts were added or removed.
    SaveByTextCsv(QFile::encodeName(name).toStdString(), byTextNames_, byText_->result());
}

void CompareWindow::ShowInContext1Click() {
    const int row = textsPane_->currentRow();
    if (row < 0)
        return;
    const lexiquant::ByTextRow& shown = byText_->rowAt(row);
    // The row holds a count for each text, and `column` picks the editor's. When the editor's text
    // was not part of the count there is no such column, and the expected count is 0.
    const std::int64_t expected =
        byTextCounted_.column ? lexiquant::CountInText(shown, *byTextCounted_.column) : 0;
    showInContext(QString::fromStdString(shown.word), shown.word, expected, byTextCounted_);
}

CompareWindow::CountedEditorText
CompareWindow::countedEditorText(const CountChoices& choices,
                                 const std::vector<TextToCount>& texts) {
    CountedEditorText counted;
    counted.choices = choices;
    // For a file, the editor's text and another file, `column` becomes 1. If there are only files,
    // `counted` stays false, `column` stays empty, and the size and fingerprint stay 0, while the
    // choices are filled in all the same.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].isEditorText())
            continue;
        counted.counted = true;
        counted.column = i;
        counted.bytes = texts[i].editorText.byteCount();
        counted.fingerprint = lexiquant::FingerprintOf(texts[i].editorText);
    }
    return counted;
}

void CompareWindow::showInContext(const QString& rowText, const std::string& word,
                                  std::int64_t expected, const CountedEditorText& counted) {
    // The callback is optional; without one the command does nothing.
    if (!source_.showInContext)
        return;
    ContextRequest request;
    request.rowText = rowText;
    request.countedText = word;
    request.forms = counted.choices.forms;
    request.expected = expected;
    request.editorTextCounted = counted.counted;
    // The editor's text may have been edited since the count. Its size and fingerprint go along to
    // say which state of it `expected` belongs to.
    request.countedBytes = counted.bytes;
    request.countedFingerprint = counted.fingerprint;
    source_.showInContext(request);
}
