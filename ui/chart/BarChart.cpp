/*
 * Draws a list of bars and lets the mouse, the keyboard and assistive technology pick one. setBars
 * takes a pointer to the caller's bars, and painting, hit tests and item rectangles build a fresh
 * BarLayout from them and the widget's present size and font, so no geometry is kept that could go
 * stale. Two indices run side by side, hot_ for the mouse and current_ for the keyboard, with -1
 * for none. setCurrentBar reports a new current bar to the view and to assistive technology, and
 * picks end in barClicked.
 */
#include "ui/chart/BarChart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "ui/chart/ChartDrawing.h"
#include "ui/chart/ChartItemTexts.h"
#include "ui/common/DrawnBars.h"
#include "ui/common/ItemKeys.h"

namespace {

constexpr int kMargin = 10;

const std::vector<lexiquant::ChartBar> kNoBars;

} // namespace

BarChart::BarChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BarChart"));
    InstallAccessibleItems();
    setAccessibleName(tr("Bars"));
    setAccessibleDescription(
        tr("The most frequent rows of the count; Return shows a bar's row in the Results tab"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // With this set Qt does not clear the background, so paintEvent has to fill the whole widget
    // first, also when there are no bars.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// The vector is not copied: it must stay alive while it is shown, and a change to it needs another
// call, since the number of bars is clamped only here. A null pointer counts as no bars.
void BarChart::setBars(const std::vector<lexiquant::ChartBar>* bars, std::size_t shown,
                       const QString& emptyText) {
    bars_ = bars;
    shown_ = bars ? std::min(shown, bars->size()) : 0;
    emptyText_ = emptyText;
    hot_ = -1;
    current_ = hasFocus() && shown_ > 0 ? 0 : -1;
    updateGeometry();
    update();
    AccessibleItemsChanged(this);
    // current_ is set already; the call is for its signal, which lets the view scroll to the first
    // bar.
    if (current_ >= 0)
        setCurrentBar(current_);
}

void BarChart::setCurrentBar(std::ptrdiff_t bar) {
    current_ = bar >= 0 && static_cast<std::size_t>(bar) < shown_ ? bar : -1;
    update();
    if (current_ < 0)
        return;
    emit currentBarChanged(layout().slot(static_cast<std::size_t>(current_)).toAlignedRect());
    AccessibleCurrentItemChanged(this, static_cast<int>(current_));
}

std::ptrdiff_t BarChart::barsInView() const {
    return shown_ == 0 ? 1 : BarsInView(*this, layout().slot(0).height());
}

int BarChart::accessibleItemCount() const {
    return static_cast<int>(shown_);
}

QString BarChart::accessibleItemText(int item) const {
    return BarItemText((*bars_)[static_cast<std::size_t>(item)]);
}

QRect BarChart::accessibleItemRect(int item) const {
    return layout().slot(static_cast<std::size_t>(item)).toAlignedRect();
}

int BarChart::accessibleCurrentItem() const {
    return static_cast<int>(current_);
}

void BarChart::pressAccessibleItem(int item) {
    setCurrentBar(item);
    emit barClicked(static_cast<std::size_t>(item));
}

BarLayout BarChart::layout() const {
    // kNoBars lasts as long as the program, so a reference to it is still valid after this call,
    // as one to a temporary would not be.
    return BarLayout(bars_ ? *bars_ : kNoBars, shown_, font(),
                     QRectF(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin)));
}

QRect BarChart::barRect(std::size_t i) const {
    // event passes on barAt's -1 as it is: converted to std::size_t it is the greatest value, so
    // it ends here with an empty rectangle.
    if (i >= shown_)
        return {};
    return layout().barRect(i).toAlignedRect();
}

std::ptrdiff_t BarChart::barAt(const QPoint& point) const {
    // Only the side margins are tested here; the layout judges the height. A bar's label and count
    // therefore hit it as well.
    if (shown_ == 0 || point.x() < kMargin || point.x() >= width() - kMargin)
        return -1;
    return layout().barAt(point.y());
}

QString BarChart::toolTipAt(const QPoint& point) const {
    const std::ptrdiff_t bar = barAt(point);
    if (bar < 0)
        return {};
    const lexiquant::ChartBar& shown = (*bars_)[static_cast<std::size_t>(bar)];
    //: A bar's row text, its count and its share of all words
    return tr("%1: %2, %3")
        .arg(QString::fromStdString(shown.label), QString::fromStdString(shown.countText),
             QString::fromStdString(shown.tip));
}

QSize BarChart::minimumSizeHint() const {
    // One slot is reserved even without bars, which leaves room for the empty text.
    const int bars = static_cast<int>(
        std::ceil(BarLayout::NeededHeight(std::max<std::size_t>(shown_, 1), font())));
    return QSize(160, bars + 2 * kMargin);
}

QSize BarChart::sizeHint() const {
    return QSize(400, minimumSizeHint().height());
}

bool BarChart::event(QEvent* event) {
    return ShowBarToolTip(
               *this, *event, [this](const QPoint& point) { return toolTipAt(point); },
               [this](const QPoint& point) { return barRect(barAt(point)); }) ||
           QWidget::event(event);
}

void BarChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ChartColours colours = ChartColours::OfPalette(palette());
    painter.fillRect(rect(), colours.background);
    if (shown_ == 0) {
        painter.setPen(colours.faintText);
        painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::AlignCenter,
                         emptyText_);
        if (hasFocus()) {
            // No bar to outline: the chart itself is.
            painter.setPen(QPen(colours.text, 1, Qt::DashLine));
            // The half pixels centre the one-pixel pen on whole pixels, so the line stays sharp.
            painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
        }
        return;
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    const BarLayout bars = layout();
    const bool keyboardOnBar = hasFocus() && current_ >= 0;
    // The mouse goes before the keyboard: hot_ 2 with current_ 5 marks bar 2, and hot_ -1 marks
    // bar 5 while the chart has the focus.
    DrawBars(painter, bars, *bars_, colours, hot_ >= 0 || !keyboardOnBar ? hot_ : current_);
    if (keyboardOnBar)
        DrawKeyboardOutline(painter, bars.slot(static_cast<std::size_t>(current_)), colours.text);
}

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
    setCurrentBar(bar);
    emit barClicked(static_cast<std::size_t>(bar));
}

void BarChart::keyPressEvent(QKeyEvent* event) {
    const auto shown = static_cast<std::ptrdiff_t>(shown_);
    if (IsPickKey(event->key(), event->modifiers()) && current_ >= 0) {
        emit barClicked(static_cast<std::size_t>(current_));
        return;
    }
    if (const auto next =
            ItemAfterKey(event->key(), event->modifiers(), current_, shown, barsInView())) {
        setCurrentBar(*next);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Without bars the 0 becomes -1 in setCurrentBar, whose update still brings up the dashed outline.
void BarChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The keyboard starts on the first bar, or where it was left.
    setCurrentBar(current_ >= 0 ? current_ : 0);
}

// current_ is kept for the next time the focus comes; the repaint only removes the outline.
void BarChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
