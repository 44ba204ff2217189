#include "ui/filter/FilterMemo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

constexpr QChar kLineSeparator(0x2028);

/// The text of a document with its blocks joined by CR LF; nothing else is changed (unlike
/// toPlainText(), which turns non-breaking spaces into blanks).
QString CrLfTextOf(const QTextDocument& document) {
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

} // namespace

FilterMemo::FilterMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setTabChangesFocus(true);
}

QStringList FilterMemo::displayedLines() {
    applyPendingWidth();
    const QTextDocument* document = this->document();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document->documentLayout());
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        layout->ensureBlockLayout(block);
        const QString text = block.text();
        const QTextLayout* blockLayout = block.layout();
        if (!blockLayout || blockLayout->lineCount() == 0) {
            lines.append(text);
            continue;
        }
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            QString piece = text.mid(line.textStart(), line.textLength());
            // A line separator inside a line (from a loaded file) breaks it on screen; the
            // separator itself is no part of the entry.
            if (piece.endsWith(kLineSeparator))
                piece.chop(1);
            lines.append(piece);
        }
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString FilterMemo::crLfText() const {
    return CrLfTextOf(*document());
}

void FilterMemo::replaceText(const QString& text) {
    if (text == crLfText())
        return;
    setPlainText(text);
}

void FilterMemo::appendLine(const QString& line) {
    QTextDocument* document = this->document();
    const bool endsWithBreak = document->isEmpty() || document->lastBlock().text().isEmpty();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    // Switching undo off and on again empties the undo history, so the insertion cannot be
    // undone and no earlier step can be undone across it.
    document->setUndoRedoEnabled(false);
    cursor.insertText(endsWithBreak ? line + QStringLiteral("\r\n")
                                    : QStringLiteral("\r\n") + line);
    document->setUndoRedoEnabled(true);
    setTextCursor(cursor);
}

void FilterMemo::appendText(const QString& text) {
    if (text.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // One edit block: one step of undo.
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void FilterMemo::keyPressEvent(QKeyEvent* event) {
    // Return makes a new line whatever modifier is held: Shift+Return would otherwise put a
    // line separator inside the line.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & Qt::KeypadModifier,
                        QStringLiteral("\r"));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void FilterMemo::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Pasted line separators become line breaks, like every other break in pasted text.
    QString text = source->text();
    text.replace(kLineSeparator, QLatin1Char('\n'));
    QMimeData plain;
    plain.setText(text);
    QPlainTextEdit::insertFromMimeData(&plain);
}

void FilterMemo::applyPendingWidth() {
    // A widget that has never been shown receives its resize event only when it is shown; the
    // lines are laid out at the box's width before that too. The box's own resize places its
    // viewport, and the viewport's resize sets the width at which the lines wrap.
    ensurePolished();
    for (QWidget* widget : {static_cast<QWidget*>(this), viewport()}) {
        if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
            continue;
        QResizeEvent resize(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resize);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}
