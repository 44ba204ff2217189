/*
 * Builds the tab and keeps it in step with the latest count. The constructor stacks a hint page
 * and a content page; showCount stores the bars and lines in the user's language, turns to the
 * content page and enables saving. showBars hands the chart a pointer to bars_ with the current
 * limit, and runs again when the choice changes. A click comes back from the chart as an index
 * into bars_ and leaves the pane as that row's place.
 */
#include "ui/chart/ChartPane.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/chart/BarChart.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/ChartTexts.h"
#include "ui/chart/PictureFile.h"
#include "ui/chart/StatisticsPanel.h"

namespace {

/// Draws access keys without their underline, as the menu band's lists show none; the key
/// itself (Alt and the letter) works all the same.
class HiddenAccessKeyStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_UnderlineShortcut)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

ChartPane::ChartPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChartPane"));
    setAccessibleName(tr("Chart"));
    setAutoFillBackground(true);
    takeListColours();

    auto* choiceLabel = new QLabel(tr("&Bars:"));
    choiceLabel->setObjectName(QStringLiteral("BarsLabel"));
    // setStyle takes no ownership, so the label is made the style's parent and deletes it along
    // with itself.
    auto* labelStyle = new HiddenAccessKeyStyle;
    labelStyle->setParent(choiceLabel);
    choiceLabel->setStyle(labelStyle);
    barsChoice_ = new QComboBox;
    barsChoice_->setObjectName(QStringLiteral("BarsChoice"));
    // The list's name is the number chosen; the label names it to a screen reader, and its
    // drop-down list is named here.
    barsChoice_->view()->setAccessibleName(tr("Number of bars"));
    // Each number is also stored as a std::size_t, the type in which barLimit reads it back.
    for (std::size_t bars : lexiquant::kChartBarChoices)
        barsChoice_->addItem(QString::number(bars), QVariant::fromValue(bars));
    barsChoice_->setCurrentIndex(barsChoice_->findData(
        QVariant::fromValue(static_cast<std::size_t>(lexiquant::kDefaultChartBars))));
    choiceLabel->setBuddy(barsChoice_);
    saveButton_ = new QPushButton(tr("Save picture ..."));
    saveButton_->setObjectName(QStringLiteral("SavePicture"));
    saveButton_->setEnabled(false);
    saveButton_->setAccessibleDescription(
        tr("Saves the chart and the statistics as a PNG or SVG picture"));

    auto* choices = new QHBoxLayout;
    choices->setContentsMargins(0, 0, 0, 0);
    choices->addWidget(choiceLabel);
    choices->addWidget(barsChoice_);
    choices->addStretch(1);
    choices->addWidget(saveButton_);

    hint_ = new QLabel(tr("Count Words to see the chart."));
    hint_->setObjectName(QStringLiteral("ChartHint"));
    hint_->setAlignment(Qt::AlignCenter);

    chart_ = new BarChart;
    chartArea_ = new QScrollArea;
    chartArea_->setObjectName(QStringLiteral("ChartArea"));
    // The keyboard goes to the bars themselves, which scroll the area as they move.
    chartArea_->setFocusPolicy(Qt::NoFocus);
    chartArea_->setWidget(chart_);
    chartArea_->setWidgetResizable(true);
    chartArea_->setFrameShape(QFrame::NoFrame);
    chartArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chartArea_->setBackgroundRole(QPalette::Base);
    statistics_ = new StatisticsPanel;
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);

    auto* content = new QWidget;
    auto* columns = new QHBoxLayout(content);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(6);
    columns->addWidget(chartArea_, 1);
    columns->addWidget(divider);
    columns->addWidget(statistics_);

    // The order of adding fixes the page numbers: the hint is 0 and shows first, the content is 1,
    // which showCount selects.
    pages_ = new QStackedWidget;
    pages_->addWidget(hint_);
    pages_->addWidget(content);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(6);
    column->addLayout(choices);
    column->addWidget(pages_, 1);

    // Connected only after the list is filled: adding the first item already changes the current
    // index, and showBars needs chart_ and chartArea_, which are made later than the list.
    connect(barsChoice_, &QComboBox::currentIndexChanged, this, &ChartPane::showBars);
    connect(saveButton_, &QPushButton::clicked, this, &ChartPane::savePicture);
    connect(chart_, &BarChart::barClicked, this,
            [this](std::size_t index) { emit barClicked(bars_[index].place); });
    // The margin around the bar's centre brings its whole height into view: a bar 20 pixels high
    // from y = 100 has its centre at 109, and a margin of 11 covers 98 to 120.
    connect(chart_, &BarChart::currentBarChanged, this, [this](const QRect& bar) {
        chartArea_->ensureVisible(bar.center().x(), bar.center().y(), 0, bar.height() / 2 + 1);
    });
    // The lambda carries the last chosen name from one call to the next and offers it to the
    // dialog; cancelling leaves it as it was.
    choosePictureFile = [last = QString()](QWidget* parent) mutable {
        const QString chosen = AskPictureFileName(parent, last);
        if (!chosen.isEmpty())
            last = chosen;
        return chosen;
    };
}

// A list's colours, so that the pane reads as the results list does in a light or dark theme.
void ChartPane::takeListColours() {
    // Only these two roles are the pane's own: the others keep following the theme.
    QPalette colours;
    colours.setColor(QPalette::Window, palette().color(QPalette::Base));
    colours.setColor(QPalette::WindowText, palette().color(QPalette::Text));
    // setPalette sends a PaletteChange to this pane before it returns; without the flag,
    // changeEvent would call this method again from inside itself.
    recolouring_ = true;
    setPalette(colours);
    recolouring_ = false;
}

void ChartPane::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && !recolouring_)
        takeListColours();
    QWidget::changeEvent(event);
}

void ChartPane::showCount(std::vector<lexiquant::ChartBar> bars,
                          std::vector<lexiquant::FigureLine> lines, int phraseLength) {
    // The engine's texts are English, as lexiquant-count prints them: shown in the user's language.
    bars_.clear();
    bars_.reserve(bars.size());
    for (lexiquant::ChartBar& bar : bars)
        bars_.push_back(ShownBar(std::move(bar)));
    lines_.clear();
    lines_.reserve(lines.size());
    for (const lexiquant::FigureLine& line : lines)
        lines_.push_back(ShownFigureLine(line));
    phraseLength_ = phraseLength;
    counted_ = true;
    statistics_->setLines(lines_);
    pages_->setCurrentIndex(1);
    saveButton_->setEnabled(true);
    showBars();
    chartArea_->verticalScrollBar()->setValue(0);
}

// Searches all the stored bars, not just those in view, so that a larger choice made later shows
// the new label too. A place without a bar changes nothing. The chart was given a pointer to
// bars_, so a repaint is enough.
void ChartPane::relabel(std::size_t place, const std::string& label) {
    for (lexiquant::ChartBar& bar : bars_)
        if (bar.place == place && bar.label != label) {
            bar.label = label;
            chart_->update();
        }
}

std::size_t ChartPane::barLimit() const {
    return barsChoice_->currentData().value<std::size_t>();
}

std::vector<lexiquant::ChartBar> ChartPane::shownBars() const {
    // The choice may ask for more bars than the count gave: 20 asked for with 12 stored gives 12.
    const std::size_t shown = std::min(barLimit(), bars_.size());
    return std::vector<lexiquant::ChartBar>(bars_.begin(),
                                            bars_.begin() + static_cast<std::ptrdiff_t>(shown));
}

QString ChartPane::emptyText() const {
    return ChartHeadingText(0, phraseLength_);
}

void ChartPane::showBars() {
    chart_->setBars(&bars_, barLimit(), emptyText());
    // The scroll area fits the chart to its view anew on a layout request of its own only.
    QEvent request(QEvent::LayoutRequest);
    // Sent rather than posted, so the area has handled it by the time showCount moves the scroll
    // bar to the top.
    QCoreApplication::sendEvent(chartArea_, &request);
}

void ChartPane::savePicture() {
    // The button is disabled before the first count, but this public slot can also be called
    // directly.
    if (!counted_)
        return;
    const QString chosen = choosePictureFile(this);
    if (chosen.isEmpty())
        return;
    // Worked out after the dialog has closed, from the bars and the choice as they are then.
    const std::size_t shown = std::min(barLimit(), bars_.size());
    const ChartPicture picture{ChartHeadingText(shown, phraseLength_), &bars_, shown, &lines_};
    SaveChartPicture(WithPictureExtension(chosen, false), picture);
}
