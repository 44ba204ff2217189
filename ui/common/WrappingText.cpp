/*
 * Wraps plain text to a width and paints it line by line. The height for a width comes from
 * actually wrapping the text, so layout and painting count lines alike.
 */
#include "ui/common/WrappingText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

QStringList WrapText(const QString& text, const QFont& font, int width) {
    QStringList lines;
    QTextOption option;
    // Breaks between words, and inside a word only when it is too wide for a line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines.append(QString());
    }
    return lines;
}

WrappingText::WrappingText(const QString& text, int maxWidth, QWidget* parent)
    : QWidget(parent), text_(text), maxWidth_(maxWidth) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag, layouts would not ask heightForWidth when the width changes.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappingText::sizeHint() const {
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString& paragraph : text_.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(paragraph));
    // Rounded up, so that a fraction of a pixel does not force a wrap: 212.3 gives 213, while 520
    // with a maximum of 400 gives 400.
    const int width = std::min(static_cast<int>(std::ceil(widest)), maxWidth_);
    return {width, heightForWidth(width)};
}

int WrappingText::heightForWidth(int width) const {
    return static_cast<int>(WrapText(text_, font(), width).size()) *
           QFontMetrics(font()).lineSpacing();
}

void WrappingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int spacing = QFontMetrics(font()).lineSpacing();
    int y = 0;
    for (const QString& line : lines()) {
        painter.drawText(QRect(0, y, width(), spacing), Qt::AlignLeft | Qt::AlignVCenter, line);
        // The same line spacing that heightForWidth multiplies by, so the last line ends at the
        // computed height.
        y += spacing;
    }
}
