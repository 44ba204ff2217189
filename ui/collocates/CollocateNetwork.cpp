/*
 * Shows a node word with its collocates as a network and lets the user pick one by mouse or
 * keyboard. Entries go in through setNetwork(), are measured by NetworkItemsOf() and placed by
 * PlaceNetwork(), and the cached result serves painting, clicks, hovering and tooltips alike. A
 * collocate is known everywhere by its index into entries_, with -1 for none. Whatever changes the
 * entries, the size or the font has to clear laidOut_, or drawing and hit testing would use old
 * positions.
 */
#include "ui/collocates/CollocateNetwork.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

/// A little room around a word, so that its dot's neighbours do not touch it.
constexpr double kLabelPad = 2;

} // namespace

std::vector<NetworkItem> NetworkItemsOf(const std::vector<NetworkEntry>& entries,
                                        const QFont& font) {
    // Must be the font the words are drawn in, or the room reserved would not fit them.
    const QFontMetricsF metrics(font);
    std::vector<NetworkItem> items;
    // The same limit as shownCount(), and the order is kept, so item i belongs to entry i.
    const std::size_t count = std::min(entries.size(), kNetworkCollocates);
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const NetworkEntry& entry = entries[i];
        // Rounded up and padded on both sides: a word 41.3 wide gets 42 + 4 = 46.
        const QSizeF size = metrics.size(Qt::TextSingleLine, entry.word);
        items.push_back(
            NetworkItem{entry.left, entry.right, entry.frequency,
                        QSizeF(std::ceil(size.width()) + 2 * kLabelPad, std::ceil(size.height()))});
    }
    return items;
}

CollocateNetwork::CollocateNetwork(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CollocateNetwork"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void CollocateNetwork::setNetwork(const QString& node, std::vector<NetworkEntry> entries,
                                  const QString& measureName) {
    node_ = node;
    entries_ = std::move(entries);
    measureName_ = measureName;
    message_.clear();
    // The marks are indexes into the old entries and would point at other words in the new ones.
    marks_ = {};
    laidOut_ = false;
    unsetCursor();
    update();
}

void CollocateNetwork::setMessage(const QString& message) {
    // Having no entries is what makes paintEvent show the message in place of the picture.
    entries_.clear();
    message_ = message;
    marks_ = {};
    laidOut_ = false;
    unsetCursor();
    update();
}

void CollocateNetwork::setChosen(std::ptrdiff_t index) {
    // An index beyond the collocates shown, such as 60 when 50 are shown, becomes -1. No signal is
    // sent, so a slot of collocateChosen may call this without a loop.
    if (index >= static_cast<std::ptrdiff_t>(shownCount()))
        index = -1;
    if (marks_.chosen == index)
        return;
    marks_.chosen = index;
    update();
}

std::size_t CollocateNetwork::shownCount() const noexcept {
    return std::min(entries_.size(), kNetworkCollocates);
}

// Computes the positions on first use after a change and keeps them, since every mouse move asks
// for them. The node is measured in its own font, the collocates in the widget's.
const NetworkLayout& CollocateNetwork::layout() const {
    if (!laidOut_) {
        const QFontMetricsF metrics(NodeFont(font()));
        layout_ =
            PlaceNetwork(QRectF(rect()).adjusted(0, 0, 0, -hintHeight()),
                         metrics.size(Qt::TextSingleLine, node_), NetworkItemsOf(entries_, font()));
        // Without entries no collocate may be left for a click or tooltip to find.
        if (entries_.empty())
            layout_.collocates.clear();
        laidOut_ = true;
    }
    return layout_;
}

int CollocateNetwork::hintHeight() const {
    // The hint is drawn 3 pixels above the lower edge, so the 6 leave as much above it: a font 17
    // high reserves 23.
    return fontMetrics().height() + 6;
}

QSize CollocateNetwork::sizeHint() const {
    return QSize(520, 400);
}

QSize CollocateNetwork::minimumSizeHint() const {
    return QSize(240, 180);
}

void CollocateNetwork::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const NetworkColours colours = NetworkColours::OfPalette(palette());
    painter.fillRect(rect(), colours.background);
    if (entries_.empty()) {
        painter.setPen(colours.faintText);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         message_);
        return;
    }
    // How to use it, below the picture.
    painter.setPen(colours.faintText);
    painter.drawText(rect().adjusted(8, 0, -8, -3), Qt::AlignLeft | Qt::AlignBottom,
                     tr("Click a collocate, or press Return on it, to list its lines"));
    // A copy, so that the current mark is hidden without focus yet remembered for when focus
    // returns.
    NetworkMarks marks = marks_;
    if (!hasFocus())
        marks.current = -1;
    DrawNetwork(painter, layout(),
                NetworkTexts{node_,
                             [this] {
                                 QStringList words;
                                 for (std::size_t i = 0; i < shownCount(); ++i)
                                     words << entries_[i].word;
                                 return words;
                             }()},
                font(), colours, marks);
}

void CollocateNetwork::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const std::ptrdiff_t index = CollocateAt(layout(), event->position());
    if (index < 0)
        return;
    // Arrow keys then go on from the collocate clicked.
    setCurrent(index);
    emit collocateChosen(static_cast<std::size_t>(index));
}

void CollocateNetwork::mouseMoveEvent(QMouseEvent* event) {
    setHot(CollocateAt(layout(), event->position()));
    QWidget::mouseMoveEvent(event);
}

void CollocateNetwork::leaveEvent(QEvent* event) {
    setHot(-1);
    QWidget::leaveEvent(event);
}

void CollocateNetwork::setHot(std::ptrdiff_t index) {
    // Mouse moves come in great numbers; only a change of collocate causes a repaint.
    if (marks_.hot == index)
        return;
    marks_.hot = index;
    if (index >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void CollocateNetwork::setCurrent(std::ptrdiff_t index) {
    if (marks_.current == index)
        return;
    marks_.current = index;
    update();
}

void CollocateNetwork::keyPressEvent(QKeyEvent* event) {
    const auto count = static_cast<std::ptrdiff_t>(shownCount());
    // Keys of the numeric pad carry KeypadModifier, which is masked out so that its arrows and
    // Enter work too. With Ctrl, Shift or Alt held, the key goes to the base class.
    if (count == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    // With no current collocate this is 0, so Return picks the first one.
    const std::ptrdiff_t current = std::max<std::ptrdiff_t>(marks_.current, 0);
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        // The first press lands on 0 rather than 1. At the end it stays put: with 5 collocates, 4
        // leads to min(5, 4) = 4.
        setCurrent(marks_.current < 0 ? 0 : std::min(current + 1, count - 1));
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        setCurrent(std::max<std::ptrdiff_t>(current - 1, 0));
        return;
    case Qt::Key_Home:
        setCurrent(0);
        return;
    case Qt::Key_End:
        setCurrent(count - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        setCurrent(current);
        emit collocateChosen(static_cast<std::size_t>(current));
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CollocateNetwork::focusInEvent(QFocusEvent* event) {
    // Keyboard users need a visible starting point: the chosen collocate if there is one, else the
    // first.
    if (marks_.current < 0 && shownCount() > 0)
        marks_.current = marks_.chosen >= 0 ? marks_.chosen : 0;
    update();
    QWidget::focusInEvent(event);
}

void CollocateNetwork::focusOutEvent(QFocusEvent* event) {
    // The current mark is drawn only with focus, so losing it needs a repaint.
    update();
    QWidget::focusOutEvent(event);
}

void CollocateNetwork::resizeEvent(QResizeEvent* event) {
    // Positions were worked out for the old rectangle; the next call of layout() places them anew.
    laidOut_ = false;
    QWidget::resizeEvent(event);
}

void CollocateNetwork::changeEvent(QEvent* event) {
    // A new font changes the words' sizes and the hint's height, and with them the whole layout.
    if (event->type() == QEvent::FontChange)
        laidOut_ = false;
    QWidget::changeEvent(event);
}

bool CollocateNetwork::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::ptrdiff_t index = CollocateAt(layout(), help->pos());
        // Between the collocates an old tooltip is taken away and the event left to the parent
        // widget.
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // The index is below shownCount(), as the layout holds no more items than that. All seven
        // texts go into one arg() call, so a "%2" inside a word is not taken for a placeholder.
        const NetworkEntry& entry = entries_[static_cast<std::size_t>(index)];
        //: A collocate's word, its measure's name and value, its co-occurrences (O11) on both
        //: sides and its frequency in the text (f(c))
        QToolTip::showText(help->globalPos(),
                           tr("%1\n%2: %3\nO11: %4 (left %5, right %6)\nf(c): %7")
                               .arg(entry.word, measureName_, entry.measure,
                                    QString::number(entry.total), QString::number(entry.left),
                                    QString::number(entry.right), QString::number(entry.frequency)),
                           this);
        return true;
    }
    return QWidget::event(event);
}
