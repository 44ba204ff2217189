// A plain text shown in lines that break between words, or anywhere inside a word too long for
// a line (a file path), so that it never runs past the widget's right edge.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

/// The lines of `text` in `font` at most `width` pixels wide: broken between words where they
/// can be, inside a word that fills a whole line otherwise, and at each line feed.
QStringList WrapText(const QString& text, const QFont& font, int width);

class WrappingText : public QWidget {
    Q_OBJECT
public:
    /// Shows `text`, wrapped at no more than `maxWidth` pixels.
    WrappingText(const QString& text, int maxWidth, QWidget* parent = nullptr);

    const QString& text() const { return text_; }
    /// The lines as shown at the current width.
    QStringList lines() const { return WrapText(text_, font(), width()); }

    /// The width of the longest line, up to the most the text may take.
    QSize sizeHint() const override;
    /// The same width: the text takes its room and wraps only beyond it.
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int maxWidth_;
};
