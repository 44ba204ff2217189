#include "ui/context/DispersionStrip.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "analysis/context/dispersion.h"

namespace {
constexpr int kMargin = 8;
constexpr int kHeight = 30;
} // namespace

DispersionStrip::DispersionStrip(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(QStringLiteral("Where the occurrences stand in the text, from its first row to its "
                              "last; click to pick the nearest one"));
}

void DispersionStrip::setOccurrences(const std::vector<lexiquant::OccurrencePlace>* occurrences,
                                     std::int64_t rowCount) {
    occurrences_ = occurrences;
    rowCount_ = rowCount;
    current_ = -1;
    ticksWidth_ = -1;
    update();
}

void DispersionStrip::setCurrent(std::ptrdiff_t index) {
    if (index != current_) {
        current_ = index;
        update();
    }
}

QSize DispersionStrip::sizeHint() const {
    return {400, kHeight};
}

QRectF DispersionStrip::barRect() const {
    return QRectF(kMargin, 6, std::max(1, width() - 2 * kMargin), height() - 12);
}

void DispersionStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bar = barRect();
    painter.fillRect(bar, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(bar);
    if (!occurrences_)
        return;
    if (ticksWidth_ != width())
        placeTicks();
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    for (int x : tickX_)
        painter.drawLine(QPointF(x, bar.top() + 2), QPointF(x, bar.bottom() - 2));
    if (current_ >= 0 && current_ < static_cast<std::ptrdiff_t>(occurrences_->size())) {
        const double x =
            bar.left() + lexiquant::DispersionPosition(
                             (*occurrences_)[static_cast<std::size_t>(current_)].row, rowCount_) *
                             bar.width();
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawLine(QPointF(x, bar.top() - 3), QPointF(x, bar.bottom() + 3));
    }
}

// Ticks that fall on one pixel are drawn once: a common word in a long text has many.
void DispersionStrip::placeTicks() {
    tickX_.clear();
    ticksWidth_ = width();
    const QRectF bar = barRect();
    int lastX = -1;
    for (const lexiquant::OccurrencePlace& occurrence : *occurrences_) {
        const int x = static_cast<int>(
            bar.left() + lexiquant::DispersionPosition(occurrence.row, rowCount_) * bar.width() +
            0.5);
        if (x != lastX)
            tickX_.push_back(x);
        lastX = x;
    }
}

void DispersionStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !occurrences_) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QRectF bar = barRect();
    const double position = (event->position().x() - bar.left()) / bar.width();
    const std::ptrdiff_t nearest =
        lexiquant::NearestOccurrence(*occurrences_, std::clamp(position, 0.0, 1.0), rowCount_);
    if (nearest >= 0)
        emit occurrenceClicked(nearest);
}
