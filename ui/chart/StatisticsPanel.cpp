/*
 * Shows the statistics' lines under a heading, and offers the same lines to assistive technology
 * and to tooltips. Painting, hit testing, item rectangles and the test for cut values all go
 * through figureLayout(), which is built afresh from the current lines, font and width, so they
 * agree and nothing has to be invalidated. sizeHint() repeats the same margins and heading space,
 * and the two must change together.
 */
#include "ui/chart/StatisticsPanel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

#include "ui/chart/ChartDrawing.h"
#include "ui/chart/ChartItemTexts.h"

namespace {

constexpr int kMargin = 10;
constexpr int kMaximumWidth = 340; ///< wider values wrap onto a second row

QFont HeadingFont(const QFont& font) {
    QFont heading = ValueFont(font);
    heading.setPointSizeF(font.pointSizeF() * 1.15);
    return heading;
}

} // namespace

StatisticsPanel::StatisticsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("StatisticsPanel"));
    InstallAccessibleItems();
    setAccessibleName(heading());
    // Qt no longer clears the background with this set, so paintEvent has to cover the whole
    // rectangle each time.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QString StatisticsPanel::heading() {
    return tr("Statistics");
}

void StatisticsPanel::setLines(std::vector<lexiquant::FigureLine> lines) {
    lines_ = std::move(lines);
    // The size hint depends on the lines, so the surrounding layout has to ask for it again.
    updateGeometry();
    update();
    AccessibleItemsChanged(this);
}

int StatisticsPanel::accessibleItemCount() const {
    return static_cast<int>(lines_.size());
}

QString StatisticsPanel::accessibleItemText(int item) const {
    return FigureItemText(lines_[static_cast<std::size_t>(item)]);
}

QRect StatisticsPanel::accessibleItemRect(int item) const {
    const FigureLayout lines = figureLayout();
    const auto line = static_cast<std::size_t>(item);
    // Label and value are one item; toAlignedRect rounds outwards, so that no edge is lost.
    return lines.labelRect(line).united(lines.valueRect(line)).toAlignedRect();
}

QSize StatisticsPanel::sizeHint() const {
    const QSizeF natural = FigureLayout::NaturalSize(lines_, font());
    const QFontMetrics heading(HeadingFont(font()));
    // The wider of lines and heading counts, up to the maximum: a natural width of 412.3 becomes
    // 413, then 340, and the panel is 360 wide with its margins.
    const int width = std::min(std::max(static_cast<int>(std::ceil(natural.width())),
                                        heading.horizontalAdvance(StatisticsPanel::heading())),
                               kMaximumWidth);
    // As tall as the lines are at that width, a wrapped value's second row included.
    const QSizeF lines = FigureLayout(lines_, font(), QPointF(), width).size();
    return QSize(width + 2 * kMargin,
                 static_cast<int>(std::ceil(lines.height())) + heading.height() * 2 + 2 * kMargin);
}

QSize StatisticsPanel::minimumSizeHint() const {
    return sizeHint();
}

FigureLayout StatisticsPanel::figureLayout() const {
    const int headingHeight = QFontMetrics(HeadingFont(font())).height();
    // The lines start two heading heights down, one for the heading and one left blank: with a
    // heading 18 high, at 10 + 36 = 46.
    return FigureLayout(lines_, font(), QPointF(kMargin, kMargin + headingHeight * 2),
                        width() - 2 * kMargin);
}

bool StatisticsPanel::isCut(std::size_t line) const {
    return figureLayout().valueRows(line).cut;
}

QStringList StatisticsPanel::shownRows(std::size_t line) const {
    return figureLayout().valueRows(line).rows;
}

bool StatisticsPanel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::ptrdiff_t line = figureLayout().lineAt(help->pos());
        // Only a cut value gets a tooltip, as the others can be read in full. In the other cases
        // an old tooltip is hidden and the event ignored, which lets the parent widget have it.
        if (line >= 0 && isCut(static_cast<std::size_t>(line))) {
            QToolTip::showText(help->globalPos(),
                               QString::fromStdString(lines_[static_cast<std::size_t>(line)].value),
                               this);
            return true;
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void StatisticsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ChartColours colours = ChartColours::OfPalette(palette());
    // Filled before the test for lines, because an empty panel must be painted too; it then shows
    // no heading either.
    painter.fillRect(rect(), colours.background);
    if (lines_.empty())
        return;
    const QFont headingFont = HeadingFont(font());
    const int headingHeight = QFontMetrics(headingFont).height();
    painter.setFont(headingFont);
    painter.setPen(colours.text);
    painter.drawText(QRect(kMargin, kMargin, width() - 2 * kMargin, headingHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, heading());
    DrawFigures(painter, figureLayout(), lines_, font(), colours);
}
