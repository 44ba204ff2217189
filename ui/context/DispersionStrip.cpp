/*
 * Draws the occurrences as ticks along a bar and turns clicks and keys into the index of an
 * occurrence. The strip keeps only a pointer to the caller's vector, so the vector must stay alive
 * while it is shown, and setOccurrences must be called again when its content changes, which also
 * discards the cached tick columns. A click or the pick key only emits occurrenceClicked and does
 * not move the mark, while the movement keys call setCurrent directly. Painting, clicks and
 * accessible rectangles all take their geometry from barRect, so they agree on where the bar is.
 */
#include "ui/context/DispersionStrip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

#include "analysis/context/dispersion.h"
#include "ui/common/ItemKeys.h"
#include "ui/context/OccurrenceItemText.h"

namespace {
constexpr int kMargin = 8;
constexpr int kHeight = 30;
} // namespace

DispersionStrip::DispersionStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DispersionStrip"));
    InstallAccessibleItems();
    setAccessibleName(tr("Dispersion"));
    setAccessibleDescription(
        tr("Where the occurrences stand in the text; Return shows the marked one in the list"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(tr("Where the occurrences stand in the text, from its first row to its last; click "
                  "to pick the nearest one"));
}

void DispersionStrip::setOccurrences(const std::vector<lexiquant::OccurrencePlace>* occurrences,
                                     std::int64_t rowCount) {
    occurrences_ = occurrences;
    rowCount_ = rowCount;
    current_ = -1;
    // No widget is -1 wide, so the next paint places the ticks afresh even if the strip's width
    // has not changed.
    ticksWidth_ = -1;
    update();
    AccessibleItemsChanged(this);
}

void DispersionStrip::setCurrent(std::ptrdiff_t index) {
    // An unchanged index brings no repaint and no announcement, so a receiver of occurrenceClicked
    // may set the same mark again at no cost.
    if (index != current_) {
        current_ = index;
        update();
        AccessibleCurrentItemChanged(this, static_cast<int>(index));
    }
}

int DispersionStrip::accessibleItemCount() const {
    return occurrences_ ? static_cast<int>(std::min<std::size_t>(occurrences_->size(), INT_MAX))
                        : 0;
}

QString DispersionStrip::accessibleItemText(int item) const {
    const auto index = static_cast<std::size_t>(item);
    return OccurrenceItemText(index, occurrences_->size(), (*occurrences_)[index], rowCount_);
}

QRect DispersionStrip::accessibleItemRect(int item) const {
    const QRectF bar = barRect();
    const int x = static_cast<int>(tickX(static_cast<std::size_t>(item)));
    // One pixel on either side of the tick: a tick at x 100 gives the columns 99 to 101.
    return QRect(x - 1, static_cast<int>(bar.top()), 3, static_cast<int>(bar.height()));
}

int DispersionStrip::accessibleCurrentItem() const {
    return static_cast<int>(current_);
}

void DispersionStrip::pressAccessibleItem(int item) {
    emit occurrenceClicked(item);
}

double DispersionStrip::tickX(std::size_t index) const {
    const QRectF bar = barRect();
    return bar.left() +
           lexiquant::DispersionPosition((*occurrences_)[index].row, rowCount_) * bar.width();
}

QSize DispersionStrip::sizeHint() const {
    return {400, kHeight};
}

QRectF DispersionStrip::barRect() const {
    // At least one pixel wide, since mousePressEvent divides by this width. In a strip 400 wide
    // the bar starts at 8 and is 384 wide.
    return QRectF(kMargin, 6, std::max(1, width() - 2 * kMargin), height() - 12);
}

void DispersionStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bar = barRect();
    painter.fillRect(bar, palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(bar);
    if (hasFocus()) {
        // The keyboard's focus: a dashed frame round the strip in the text's colour.
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        painter.drawRect(QRectF(rect()).adjusted(2.5, 1.5, -2.5, -1.5));
    }
    if (!occurrences_)
        return;
    // A resize is noticed here, by comparing widths; a change of height alone keeps the columns.
    if (ticksWidth_ != width())
        placeTicks();
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    for (int x : tickX_)
        painter.drawLine(QPointF(x, bar.top() + 2), QPointF(x, bar.bottom() - 2));
    // Drawn after the ticks, thicker and beyond the bar's edges, so that the mark stands out among
    // them. An index outside the list draws nothing.
    if (current_ >= 0 && current_ < static_cast<std::ptrdiff_t>(occurrences_->size())) {
        const double x = tickX(static_cast<std::size_t>(current_));
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawLine(QPointF(x, bar.top() - 3), QPointF(x, bar.bottom() + 3));
    }
}

// Ticks that fall on one pixel are drawn once: a common word in a long text has many.
void DispersionStrip::placeTicks() {
    tickX_.clear();
    ticksWidth_ = width();
    const QRectF bar = barRect();
    // Comparing with the previous column is enough because the occurrences come in text order. The
    // bar starts at kMargin, so -1 equals no column and the first tick is always kept.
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
    // The click as a fraction of the bar: x 104 on a bar that starts at 8 and is 384 wide gives
    // 0.25. Clicks in the margins fall outside 0 to 1 and are clamped to the nearer end below.
    const double position = (event->position().x() - bar.left()) / bar.width();
    const std::ptrdiff_t nearest =
        lexiquant::NearestOccurrence(*occurrences_, std::clamp(position, 0.0, 1.0), rowCount_);
    // A negative index means that there is no occurrence to pick, as in an empty list.
    if (nearest >= 0)
        emit occurrenceClicked(nearest);
}

void DispersionStrip::keyPressEvent(QKeyEvent* event) {
    if (IsPickKey(event->key(), event->modifiers()) && current_ >= 0) {
        emit occurrenceClicked(current_);
        return;
    }
    // With 45 occurrences a page key moves by 4; with fewer than 10 it still moves by 1.
    const auto count = static_cast<std::ptrdiff_t>(occurrences_ ? occurrences_->size() : 0);
    // A page key moves by a tenth of the occurrences.
    if (const auto next = ItemAfterKey(event->key(), event->modifiers(), current_, count,
                                       std::max<std::ptrdiff_t>(1, count / 10))) {
        setCurrent(*next);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DispersionStrip::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The first focus marks the first occurrence, so that the keys have a place to start from, and
    // setCurrent announces it. An existing mark is announced here instead, because setCurrent
    // would ignore an unchanged index.
    if (current_ < 0 && occurrences_ && !occurrences_->empty())
        setCurrent(0);
    else
        AccessibleCurrentItemChanged(this, static_cast<int>(current_));
    update();
}

void DispersionStrip::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
