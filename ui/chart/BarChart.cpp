/*
 * Shows a run of bars and turns mouse positions into bar indexes for the highlight, the tooltip
 * and the click signal. The widget keeps only a pointer to the caller's vector and stores no
 * geometry: layout() works it out anew from the current size and font, so painting and hit testing
 * agree after a resize.
 */
#include "ui/chart/BarChart.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

#include "ui/chart/ChartDrawing.h"

namespace {

constexpr int kMargin = 10;

// BarLayout keeps a reference to its vector, so the empty case needs one that outlives the layout;
// a temporary would not.
const std::vector<lexiquant::ChartBar> kNoBars;

} // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BarChart"));
    // Without tracking, move events come only while a button is held, and the highlight would not
    // follow the mouse.
    setMouseTracking(true);
    // Qt no longer clears the background first, so paintEvent must fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The vector is not copied: it must outlive its use here, and setBars must be called again when
// its size changes. Asking for 20 of 12 bars shows 12, and a null pointer shows none. The
// highlight is dropped because its index may now mean another bar.
void BarChart::setBars(const std::vector<lexiquant::ChartBar>* bars, std::size_t shown,
                       const QString& emptyText) {
    bars_ = bars;
    shown_ = bars ? std::min(shown, bars->size()) : 0;
    emptyText_ = emptyText;
    hot_ = -1;
    updateGeometry();
    update();
}

BarLayout BarChart::layout() const {
    return BarLayout(bars_ ? *bars_ : kNoBars, shown_, font(),
                     QRectF(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin)));
}

QRect BarChart::barRect(std::size_t i) const {
    if (i >= shown_)
        return {};
    return layout().barRect(i).toAlignedRect();
}

// Only x is tested here, against the margins; the layout tests y. A label or the space beside a
// bar therefore counts as that bar.
std::ptrdiff_t BarChart::barAt(const QPoint& point) const {
    if (shown_ == 0 || point.x() < kMargin || point.x() >= width() - kMargin)
        return -1;
    return layout().barAt(point.y());
}

QString BarChart::toolTipAt(const QPoint& point) const {
    const std::ptrdiff_t bar = barAt(point);
    if (bar < 0)
        return {};
    const lexiquant::ChartBar& shown = (*bars_)[static_cast<std::size_t>(bar)];
    return QString::fromStdString(shown.label + ": " + shown.countText + ", " + shown.tip);
}

// No bars count as one, which leaves height for the message. With 16 pixel slots, 20 bars need 20
// * 16 + 2 * 10 = 340 pixels.
QSize BarChart::minimumSizeHint() const {
    const int bars = static_cast<int>(
        std::ceil(BarLayout::NeededHeight(std::max<std::size_t>(shown_, 1), font())));
    return QSize(160, bars + 2 * kMargin);
}

QSize BarChart::sizeHint() const {
    return QSize(400, minimumSizeHint().height());
}

bool BarChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            // An ignored tooltip event is offered to the parent widget next.
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this, barRect(barAt(help->pos())));
        }
        return true;
    }
    return QWidget::event(event);
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ChartColours colours = ChartColours::OfPalette(palette());
    painter.fillRect(rect(), colours.background);
    if (shown_ == 0) {
        painter.setPen(colours.faintText);
        painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::AlignCenter,
                         emptyText_);
        return;
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawBars(painter, layout(), *bars_, colours, hot_);
}

// Leaving early when nothing changed spares a repaint on every mouse move within one bar.
void BarChart::setHot(std::ptrdiff_t bar) {
    if (bar == hot_)
        return;
    hot_ = bar;
    setCursor(bar >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void BarChart::mouseMoveEvent(QMouseEvent* event) {
    setHot(barAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void BarChart::leaveEvent(QEvent* event) {
    setHot(-1);
    QWidget::leaveEvent(event);
}

void BarChart::mousePressEvent(QMouseEvent* event) {
    const std::ptrdiff_t bar = barAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || bar < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit barClicked(static_cast<std::size_t>(bar));
}
