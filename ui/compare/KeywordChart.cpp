/*
 * Shows the bars and lets mouse, keyboard and assistive technology pick one. Two indexes into
 * bars_ hold the state, hot_ for the mouse and current_ for the keyboard, with -1 for none.
 * Painting, hit tests and item rectangles each build a fresh layout from the present bars, font
 * and size, so they agree with each other. Every way of picking ends in barClicked, which carries
 * the keyword's place in the selection and not the bar's index in the chart.
 */
#include "ui/compare/KeywordChart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "output/by_text_output.h"
#include "ui/common/DrawnBars.h"
#include "ui/common/ItemKeys.h"
#include "ui/compare/KeywordChartDrawing.h"

namespace {

constexpr int kMargin = 10;

} // namespace

KeywordChart::KeywordChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KeywordChart"));
    InstallAccessibleItems();
    setAccessibleName(tr("Keyword bars"));
    setAccessibleDescription(
        tr("The strongest positive and negative keywords by Log Ratio; Return picks a bar's row "
           "in the table"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends mouse moves only while a button is held, and no bar would light
    // up under a passing mouse.
    setMouseTracking(true);
    // Qt no longer clears the background before painting, so paintEvent must fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KeywordChart::setBars(std::vector<KeywordBar> bars, std::string decimalSeparator,
                           const QString& emptyText) {
    bars_ = std::move(bars);
    decimalSeparator_ = std::move(decimalSeparator);
    emptyText_ = emptyText;
    // Both indexes belong to the old bars and could point past the end of the new ones.
    hot_ = -1;
    // A chart that already has the focus gets no new focusInEvent, so the keyboard is put on the
    // first bar here.
    current_ = hasFocus() && !bars_.empty() ? 0 : -1;
    // The minimum height grows with the number of bars.
    updateGeometry();
    update();
    AccessibleItemsChanged(this);
    if (current_ >= 0)
        setCurrentBar(current_);
}

void KeywordChart::setCurrentBar(std::ptrdiff_t bar) {
    // The sign is tested before the cast, which would turn -1 into a huge index. An index out of
    // range means no current bar.
    current_ = bar >= 0 && static_cast<std::size_t>(bar) < bars_.size() ? bar : -1;
    update();
    if (current_ >= 0)
        AccessibleCurrentItemChanged(this, static_cast<int>(current_));
}

std::ptrdiff_t KeywordChart::barsInView() const {
    // Without bars the layout's slots have no height, so the answer is a fixed 1.
    return bars_.empty() ? 1 : BarsInView(*this, layout().slot(0).height());
}

int KeywordChart::accessibleItemCount() const {
    return static_cast<int>(bars_.size());
}

QString KeywordChart::accessibleItemText(int item) const {
    return barText(static_cast<std::size_t>(item));
}

QRect KeywordChart::accessibleItemRect(int item) const {
    return layout().slot(static_cast<std::size_t>(item)).toAlignedRect();
}

int KeywordChart::accessibleCurrentItem() const {
    return static_cast<int>(current_);
}

void KeywordChart::pressAccessibleItem(int item) {
    // The bar becomes current before the signal goes out, as with a mouse press. `item` must be a
    // valid index, since bars_ is read unchecked below.
    setCurrentBar(item);
    emit barClicked(bars_[static_cast<std::size_t>(item)].place);
}

// The layout refers to bars_ instead of copying it, so it must not be kept across setBars.
KeywordBarLayout KeywordChart::layout() const {
    return KeywordBarLayout(bars_, font(),
                            QRectF(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin)));
}

QRect KeywordChart::barRect(std::size_t i) const {
    // This also catches the -1 of barAt, which event() passes on unchecked and which becomes the
    // largest index.
    if (i >= bars_.size())
        return {};
    return layout().barRect(i).toAlignedRect();
}

std::ptrdiff_t KeywordChart::barAt(const QPoint& point) const {
    // In a widget 420 pixels wide, x from 10 to 409 counts. Within that a whole slot answers for
    // its bar, including the word and the value.
    if (bars_.empty() || point.x() < kMargin || point.x() >= width() - kMargin)
        return -1;
    return layout().barAt(point.y());
}

QString KeywordChart::toolTipAt(const QPoint& point) const {
    const std::ptrdiff_t bar = barAt(point);
    return bar < 0 ? QString() : barText(static_cast<std::size_t>(bar));
}

QString KeywordChart::barText(std::size_t i) const {
    const KeywordBar& shown = bars_[i];
    const QString tip = shown.negative ? tr("%1: Log Ratio %2, a negative keyword")
                                       : tr("%1: Log Ratio %2, a positive keyword");
    // Both arguments are filled in one pass, so a word that itself contains "%2" stays as it is.
    return tip.arg(QString::fromStdString(shown.word),
                   QString::fromStdString(
                       lexiquant::WithDecimalSeparator(shown.logRatioText, decimalSeparator_)));
}

QSize KeywordChart::minimumSizeHint() const {
    // An empty chart keeps the room of one bar. The width passed is that of the area layout()
    // uses, so both reckon with the same number of legend lines.
    const int height = static_cast<int>(std::ceil(KeywordBarLayout::NeededHeight(
        std::max<std::size_t>(bars_.size(), 1), font(), width() - 2 * kMargin)));
    return QSize(200, height + 2 * kMargin);
}

QSize KeywordChart::sizeHint() const {
    return QSize(420, minimumSizeHint().height());
}

bool KeywordChart::event(QEvent* event) {
    // Events not taken here must reach QWidget::event, which hands them to the paint, key and
    // mouse handlers below.
    return ShowBarToolTip(
               *this, *event, [this](const QPoint& point) { return toolTipAt(point); },
               [this](const QPoint& point) { return barRect(barAt(point)); }) ||
           QWidget::event(event);
}

void KeywordChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const KeywordColours colours = KeywordColours::OfPalette(palette());
    painter.fillRect(rect(), colours.chart.background);
    if (bars_.empty()) {
        painter.setPen(colours.chart.faintText);
        painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::AlignCenter,
                         emptyText_);
        return;
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    const KeywordBarLayout bars = layout();
    const bool keyboardOnBar = hasFocus() && current_ >= 0;
    // The mouse goes before the keyboard: with hot_ 5 and current_ 3, bar 5 is marked and bar 3
    // has only its outline. With hot_ -1 and the focus here, bar 3 is marked.
    DrawKeywordBars(painter, bars, bars_, colours, decimalSeparator_,
                    hot_ >= 0 || !keyboardOnBar ? hot_ : current_);
    if (keyboardOnBar)
        DrawKeyboardOutline(painter, bars.slot(static_cast<std::size_t>(current_)),
                            colours.chart.text);
}

void KeywordChart::keyPressEvent(QKeyEvent* event) {
    if (IsPickKey(event->key(), event->modifiers()) && current_ >= 0) {
        emit barClicked(bars_[static_cast<std::size_t>(current_)].place);
        return;
    }
    // No value means the key does not move among the bars; it then goes on to QWidget.
    if (const auto next = ItemAfterKey(event->key(), event->modifiers(), current_,
                                       static_cast<std::ptrdiff_t>(bars_.size()), barsInView())) {
        setCurrentBar(*next);
        return;
    }
    QWidget::keyPressEvent(event);
}

// On an empty chart setCurrentBar turns the 0 it gets into -1.
void KeywordChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The keyboard starts on the first bar, or where it was left.
    setCurrentBar(current_ >= 0 ? current_ : 0);
}

void KeywordChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Takes the outline away; current_ stays, so the keyboard can resume there.
    update();
}

void KeywordChart::setHot(std::ptrdiff_t bar) {
    // Mouse moves within one bar end here and cause no repaint.
    if (bar == hot_)
        return;
    hot_ = bar;
    setCursor(bar >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void KeywordChart::mouseMoveEvent(QMouseEvent* event) {
    setHot(barAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void KeywordChart::leaveEvent(QEvent* event) {
    // No move event comes once the mouse is outside, so the mark is cleared here.
    setHot(-1);
    QWidget::leaveEvent(event);
}

void KeywordChart::resizeEvent(QResizeEvent* event) {
    // The legend takes two lines where one is too narrow: the height needed follows the width.
    updateGeometry();
    QWidget::resizeEvent(event);
}

void KeywordChart::mousePressEvent(QMouseEvent* event) {
    const std::ptrdiff_t bar = barAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || bar < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    setCurrentBar(bar);
    emit barClicked(bars_[static_cast<std::size_t>(bar)].place);
}
