#include "ui/compare/KeywordChart.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

#include "output/by_text_output.h"
#include "ui/compare/KeywordChartDrawing.h"

namespace {

constexpr int kMargin = 10;

} // namespace

KeywordChart::KeywordChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KeywordChart"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KeywordChart::setBars(std::vector<KeywordBar> bars, std::string decimalSeparator,
                           const QString& emptyText) {
    bars_ = std::move(bars);
    decimalSeparator_ = std::move(decimalSeparator);
    emptyText_ = emptyText;
    hot_ = -1;
    updateGeometry();
    update();
}

KeywordBarLayout KeywordChart::layout() const {
    return KeywordBarLayout(bars_, font(),
                            QRectF(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin)));
}

QRect KeywordChart::barRect(std::size_t i) const {
    if (i >= bars_.size())
        return {};
    return layout().barRect(i).toAlignedRect();
}

std::ptrdiff_t KeywordChart::barAt(const QPoint& point) const {
    if (bars_.empty() || point.x() < kMargin || point.x() >= width() - kMargin)
        return -1;
    return layout().barAt(point.y());
}

QString KeywordChart::toolTipAt(const QPoint& point) const {
    const std::ptrdiff_t bar = barAt(point);
    if (bar < 0)
        return {};
    const KeywordBar& shown = bars_[static_cast<std::size_t>(bar)];
    const QString tip = shown.negative ? tr("%1: Log Ratio %2, a negative keyword")
                                       : tr("%1: Log Ratio %2, a positive keyword");
    return tip.arg(QString::fromStdString(shown.word),
                   QString::fromStdString(
                       lexiquant::WithDecimalSeparator(shown.logRatioText, decimalSeparator_)));
}

QSize KeywordChart::minimumSizeHint() const {
    const int height = static_cast<int>(std::ceil(KeywordBarLayout::NeededHeight(
        std::max<std::size_t>(bars_.size(), 1), font(), width() - 2 * kMargin)));
    return QSize(200, height + 2 * kMargin);
}

QSize KeywordChart::sizeHint() const {
    return QSize(420, minimumSizeHint().height());
}

bool KeywordChart::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this, barRect(barAt(help->pos())));
        }
        return true;
    }
    return QWidget::event(event);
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
    DrawKeywordBars(painter, layout(), bars_, colours, decimalSeparator_, hot_);
}

void KeywordChart::setHot(std::ptrdiff_t bar) {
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
    emit barClicked(bars_[static_cast<std::size_t>(bar)].place);
}
