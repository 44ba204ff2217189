// The filter window's text box: a plain text box whose lines are the filter list, read as the
// box displays them, with the text exchanged in CR LF form.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

class FilterMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit FilterMemo(QWidget* parent = nullptr);

    /// The lines as the box displays them: each piece of a wrapped line is a line of its own,
    /// an empty last line (a line break at the very end) is left out.
    QStringList displayedLines();

    /// The whole text with its lines separated by CR LF, exactly as typed or loaded.
    QString crLfText() const;
    /// Replaces the whole text (line breaks CR LF, lone CR or lone LF); the caret goes to the
    /// start. Does nothing when `text` equals the current text.
    void replaceText(const QString& text);
    /// Adds `line` as a new last line: after the text when it is empty or ends with a line
    /// break (a line break then follows the line), else after a new line break. The caret ends
    /// after it, and the box's undo cannot take it back.
    void appendLine(const QString& line);
    /// Adds `text` at the very end as one edit: the box's undo takes it back in one step, and
    /// the document counts as modified, as after typing. The caret ends after it. Does nothing
    /// for an empty text.
    void appendText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void applyPendingWidth();
};
