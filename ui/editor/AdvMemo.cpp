/*
 * Keeps the editor's text as rows in a UTF-8 store and offers reading, selecting, loading and
 * clipboard commands on it. Carets and selections are a row and a UTF-16 column; linePlaceOf turns
 * them into places in the store when text is copied out or pasted over. Loading, setting and
 * clearing replace the whole text between beginWholeTextChange and endWholeTextChange, with
 * resetText between them to drop the undo steps and the selection. Smaller edits go through
 * replaceText, replacePlaces or deleteRow. Choosing and reading files, opening links and offering
 * the selection go through function members that the constructor fills.
 */
#include "ui/editor/AdvMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <algorithm>

#include "analysis/documents/document_loading.h"
#include "analysis/documents/web_page.h"
#include "analysis/text/editor_text.h"
#include "analysis/text/text_loading.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WebLink.h"
#include "ui/editor/AdvMemoAccessible.h"
#include "ui/editor/EditorGutter.h"
#include "ui/editor/RowColumns.h"
#include "ui/editor/TextPieceMimeData.h"

using lexiquant::EditorRow;
using lexiquant::LinePlace;
using lexiquant::RowPosition;

namespace {

QString RunOpenDialog(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    // The file types of Open File; %1 is each one's file name patterns, which stay.
    const auto type = [](const char* name, const char* patterns) {
        // QT_TRANSLATE_NOOP only marks the names for the translators; the lookup happens here, in
        // the language in use when the dialog opens.
        return QCoreApplication::translate("TAdvMemo", name).arg(QLatin1String(patterns));
    };
    dialog.setNameFilters({type(QT_TRANSLATE_NOOP("TAdvMemo", "Text Files (%1)"), "*.txt"),
                           type(QT_TRANSLATE_NOOP("TAdvMemo", "Text file logs (%1)"), "*.log"),
                           type(QT_TRANSLATE_NOOP("TAdvMemo", "Documents (%1)"),
                                "*.html *.htm *.xhtml *.pdf *.docx *.odt *.epub *.md *.markdown"),
                           type(QT_TRANSLATE_NOOP("TAdvMemo", "All files (%1)"), "*")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool ReadFile(const QString& path, lexiquant::TextStore& into) {
    const std::string file = QFile::encodeName(path).toStdString();
    lexiquant::LoadIntoStore(
        file,
        lexiquant::IsWebAddress(file) ? file : QFileInfo(path).absoluteFilePath().toStdString(),
        into);
    return true;
}

// Takes ownership of `selected`: the clipboard owns what it is given, and on a platform without a
// separate selection clipboard the object is deleted here.
void OfferToSystemSelection(QMimeData* selected) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setMimeData(selected, QClipboard::Selection);
    else
        delete selected;
}

} // namespace

TAdvMemo::TAdvMemo(QWidget* parent)
    : QAbstractScrollArea(parent), gutter_(new EditorGutter(this)),
      urlOpener_([](const QString& url) { lexiquant::OpenWebAddress(url); }),
      selectionOwner_(&OfferToSystemSelection), fileChooser_(&RunOpenDialog),
      fileLoader_(&ReadFile) {
    QFont font(QStringLiteral("Courier New"), 10, QFont::Bold);
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    QPalette colours = palette();
    // All three groups get the same colours, so a selection looks the same when the window is
    // inactive.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
        colours.setColor(group, QPalette::Highlight, QColor(0, 0, 0x80));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(colours);
    viewport()->setPalette(colours);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Rows hold up to 80 characters, but wide characters (Chinese, Japanese) take up to twice
    // the room of the margin: a row wider than the view can be scrolled into it.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Leaves a strip free at the left of the viewport for the gutter.
    setViewportMargins(EditorGutter::kWidth, 0, 0, 0);
    store_.appendRow({}, false); // a new editor has one empty row
    resetText();
    AdvMemoAccessible::Install();
}

TAdvMemo::~TAdvMemo() = default;

// ---- reading the rows --------------------------------------------------------------------

int TAdvMemo::rowCount() const {
    return static_cast<int>(store_.rowCount());
}

// Decodes the row from UTF-8 on each call, so a caller that needs the text several times should
// keep the result.
QString TAdvMemo::rowString(int row) const {
    const std::string_view text = store_.rowText(row);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

EditorRow TAdvMemo::row(int row) const {
    return {rowString(row), store_.isContinuation(row)};
}

std::vector<bool> TAdvMemo::rowContinuations() const {
    return store_.continuations();
}

// ---- places --------------------------------------------------------------------------------

RowPosition TAdvMemo::clamped(RowPosition position) const {
    // Without rows the upper bound below would be -1, less than the lower one, which std::clamp
    // does not allow.
    if (store_.empty())
        return {};
    position.row = std::clamp(position.row, 0, rowCount() - 1);
    const QString text = rowString(position.row);
    position.column = std::clamp(position.column, 0, static_cast<int>(text.size()));
    // A column kept from another row may fall between the two halves of a character outside
    // the BMP; the caret goes before the character, so that no key splits it.
    if (position.column > 0 && position.column < text.size() &&
        text[position.column].isLowSurrogate() && text[position.column - 1].isHighSurrogate())
        --position.column;
    return position;
}

// Accepts any position, since it is clamped first. The column then becomes a byte offset: after a
// leading "é", column 1 is offset 2.
LinePlace TAdvMemo::linePlaceOf(RowPosition position) const {
    if (store_.empty())
        return {};
    position = clamped(position);
    return store_.linePlace({position.row, lexiquant::Utf8OffsetOfColumn(
                                               store_.rowText(position.row), position.column)});
}

// The way back from linePlaceOf: the store finds the row that holds the place, and the byte offset
// in it becomes a UTF-16 column.
RowPosition TAdvMemo::positionOf(LinePlace place) const {
    if (store_.empty())
        return {};
    const lexiquant::RowPlace at = store_.rowPlace(place);
    return {static_cast<int>(at.row),
            lexiquant::ColumnOfUtf8Offset(store_.rowText(at.row), at.offset)};
}

QString TAdvMemo::textBetween(RowPosition from, RowPosition to, QStringView lineBreak) const {
    // The ends are not swapped: a `from` that is not before `to` gives an empty string.
    if (store_.empty() || !Less(from, to))
        return {};
    const std::string text =
        store_.piece(linePlaceOf(from), linePlaceOf(to)).text(lineBreak.toUtf8().toStdString());
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString TAdvMemo::selectedText() const {
    return textBetween(selectionStart(), selectionEnd(), u"\r\n");
}

QMimeData* TAdvMemo::selectedMimeData() const {
    // The result is never null, and the caller owns it. Without a selection it carries an empty
    // piece, which pasteFromClipboard allows for.
    if (!hasSelection())
        return new TextPieceMimeData({});
    return new TextPieceMimeData(
        store_.piece(linePlaceOf(selectionStart()), linePlaceOf(selectionEnd())));
}

void TAdvMemo::offerSelection() {
    // When nothing is selected, whatever was offered earlier stays on offer.
    if (hasSelection() && selectionOwner_)
        selectionOwner_(selectedMimeData());
}

// The caret may stand before the anchor; selectionStart and selectionEnd serve callers that need
// the ends in order. The selection is not offered to the system here, so a command that wants that
// calls offerSelection afterwards, as selectAllText does.
void TAdvMemo::setSelection(RowPosition anchor, RowPosition caret) {
    anchor_ = clamped(anchor);
    caret_ = clamped(caret);
    caretX_ = -1;
    ensureCaretVisible();
    restartBlink();
    viewport()->update();
    tellCaret();
}

// Selects `text` only if it stands exactly at this place, following it across the rows of one
// line. Any mismatch returns false before setSelection is reached, so the former selection
// remains.
bool TAdvMemo::selectTextAt(int row, std::int64_t column, const QString& text) {
    if (store_.empty() || row < 0 || row >= rowCount() || column < 0)
        return false;
    // The column counts characters; the row's text counts UTF-16 units.
    const QString first = rowString(row);
    qsizetype offset = 0;
    for (std::int64_t c = 0; c < column; ++c) {
        // A column equal to the row's length passes, and the match then goes on in the next
        // continuation row.
        if (offset >= first.size())
            return false;
        // A surrogate pair is one character but two units: in a row that starts with an emoji and
        // a letter, column 2 is offset 3.
        offset += first[offset].isHighSurrogate() && offset + 1 < first.size() ? 2 : 1;
    }
    const RowPosition start{row, static_cast<int>(offset)};
    qsizetype matched = 0;
    RowPosition end = start;
    for (int at = row;;) {
        const QString rowText = rowString(at);
        const qsizetype available = rowText.size() - offset;
        // Compares as much as this row can hold: with 10 units sought and 6 left in the row, 6 are
        // compared here and 4 at the start of the next row.
        const qsizetype wanted = std::min(available, text.size() - matched);
        if (QStringView(rowText).sliced(offset, wanted) !=
            QStringView(text).sliced(matched, wanted))
            return false;
        matched += wanted;
        end = {at, static_cast<int>(offset + wanted)};
        // Tested before moving on, so that a text ending with its row needs no further row. An
        // empty text matches at once and just places the caret.
        if (matched == text.size())
            break;
        ++at;
        // A row that is not a continuation starts a new line, and a match may not run across a
        // line break.
        if (at >= rowCount() || !store_.isContinuation(at))
            return false;
        offset = 0;
    }
    setSelection(start, end);
    return true;
}

// ---- loading -------------------------------------------------------------------------------

bool TAdvMemo::loadFromFile(const QString& path) {
    WaitCursor busy;
    // Read into a store of its own, so that a failed load leaves the editor's text as it was.
    lexiquant::TextStore loaded;
    if (!fileLoader_(path, loaded))
        return false;
    takeLoadedText(loaded);
    return true;
}

void TAdvMemo::takeLoadedText(lexiquant::TextStore& loaded) {
    // Begun before the store is touched and ended after resetText; clearAll keeps the same order.
    const WholeTextChange change = beginWholeTextChange();
    // The swap exchanges the two texts, and the clear then lets go of the old one now instead of
    // when the caller's store is destroyed. The caller is left with an empty store.
    store_.swap(loaded);
    loaded.clear();
    store_.prepareForEdits();
    resetText();
    endWholeTextChange(change);
}

// Takes the same path as a loaded file, so the undo steps are lost and the caret returns to the
// start.
void TAdvMemo::setPlainText(const QString& text) {
    lexiquant::TextStore loaded;
    lexiquant::StoreFiller filler(loaded);
    std::string utf8 = text.toStdString();
    filler.take(utf8.data(), utf8.size());
    filler.finish();
    takeLoadedText(loaded);
}

void TAdvMemo::loadFiles(const QStringList& paths) {
    // Each load replaces the whole text, so the last file read is the one shown. The first failure
    // ends the loop and leaves the file before it in place.
    for (const QString& path : paths)
        if (!loadFromFile(path))
            return;
}

QString TAdvMemo::chooseFileToOpen(QWidget* parent) const {
    return fileChooser_(parent);
}

void TAdvMemo::resetText() {
    offsets_.reset();
    // The recorded steps belong to the former text and could not be applied to the new one.
    undo_.clear();
    redo_.clear();
    anchor_ = caret_ = {};
    caretX_ = -1;
    widest_ = 0;
    // Emits textChanged before the scroll bars are set to 0 below, so a receiver should not rely
    // on the view being at the top yet.
    textReplaced();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void TAdvMemo::textReplaced() {
    updateScrollBars();
    viewport()->update();
    gutter_->update();
    emit textChanged();
}

// ---- commands ------------------------------------------------------------------------------

void TAdvMemo::copyToClipboard() {
    // The clipboard keeps the text as it is now; its characters are made when a program asks.
    QGuiApplication::clipboard()->setMimeData(selectedMimeData());
}

void TAdvMemo::cutToClipboard() {
    // Copied first, because removing the selection leaves nothing to copy.
    copyToClipboard();
    removeSelection();
}

void TAdvMemo::removeSelection() {
    // Without a selection no edit is made, not even an empty one.
    if (hasSelection())
        replaceText(selectionStart(), selectionEnd(), {});
}

void TAdvMemo::pasteFromClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    // Text copied from this program goes in as it is held, without a detour through UTF-16:
    // the chunks it shares go in as they are.
    if (const auto* own = qobject_cast<const TextPieceMimeData*>(data)) {
        // An empty piece with nothing selected would change nothing, so it is skipped; over a
        // selection it still replaces the selected text.
        if (!own->piece().empty() || hasSelection())
            replacePlaces(linePlaceOf(selectionStart()), linePlaceOf(selectionEnd()), own->piece());
        return;
    }
    pasteText(data->text());
}

void TAdvMemo::pasteText(const QString& text) {
    // Text from elsewhere is normalized before it goes in. With no selection both ends are the
    // caret, so this is a plain insertion.
    replaceText(selectionStart(), selectionEnd(), lexiquant::NormalizeInsertedText(text));
}

void TAdvMemo::clearAll() {
    const WholeTextChange change = beginWholeTextChange();
    // Leaves no rows at all, unlike the one empty row of a new editor, so methods that use a row
    // must test for an empty store first.
    store_.clear();
    resetText();
    endWholeTextChange(change);
}

void TAdvMemo::selectAllText() {
    if (store_.empty())
        return;
    // The view stays where it is.
    const int scrolled = verticalScrollBar()->value();
    const int last = rowCount() - 1;
    setSelection({0, 0}, {last, static_cast<int>(rowString(last).size())});
    verticalScrollBar()->setValue(scrolled);
    offerSelection();
}

// Differs from deleteCaretRow when the selection spans rows: with the anchor in row 3 and the
// caret in row 5, this deletes row 3 and the other row 5.
void TAdvMemo::deleteRowAtSelectionStart() {
    if (!store_.empty())
        deleteRow(selectionStart().row);
}

void TAdvMemo::deleteCaretRow() {
    if (!store_.empty())
        deleteRow(caret_.row);
}

QMenu* TAdvMemo::createContextMenu(QWidget* parent) {
    // What is enabled is decided once, from the selection and clipboard at this moment, so a menu
    // kept for later would show outdated states.
    const bool selected = hasSelection();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    // Belongs to `parent`, or to the caller when that is null. The key names after the tabs are
    // only shown; no shortcut is registered here.
    auto* menu = new QMenu(parent);
    menu->addAction(tr("Undo"), this, &TAdvMemo::undoStep)->setEnabled(canUndo());
    menu->addAction(tr("Redo"), this, &TAdvMemo::redoStep)->setEnabled(canRedo());
    menu->addSeparator();
    //: The item, a tab, and its key as this menu names it.
    menu->addAction(tr("Copy\tCtrl-C"), this, &TAdvMemo::copyToClipboard)->setEnabled(selected);
    //: The item, a tab, and its key as this menu names it.
    menu->addAction(tr("Cut\tCtrl-X"), this, &TAdvMemo::cutToClipboard)->setEnabled(selected);
    //: The item, a tab, and its key as this menu names it.
    menu->addAction(tr("Paste\tCtrl-V"), this, &TAdvMemo::pasteFromClipboard)
        ->setEnabled(clip && clip->hasText());
    menu->addAction(tr("Delete"), this, &TAdvMemo::removeSelection)->setEnabled(selected);
    menu->addSeparator();
    //: The item, a tab, and its key as this menu names it.
    menu->addAction(tr("Select All\tCtrl-A"), this, &TAdvMemo::selectAllText);
    return menu;
}
