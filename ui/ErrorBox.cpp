#include "ui/ErrorBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <algorithm>

#include "ui/common/WrappingText.h"

namespace {

/// Room for the title bar's icon and boxes, on each side of a centred caption.
constexpr int kTitleBarSideRoom = 80;

} // namespace

int WidthForCaption(const QString& caption, const QFont& font) {
    QFont bold(font);
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + 2 * kTitleBarSideRoom;
}

ErrorBox::ErrorBox(const QString& caption, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent) {
    setTextFormat(Qt::PlainText); // a file name may hold '<'
    setWindowModality(Qt::ApplicationModal);
    // The message box's own label neither breaks inside a word nor sets a width for the caption:
    // the text is shown by a wrapping text in its place (the label keeps the text for copying).
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !layout())
        return;
    auto* message = new WrappingText(text, kMaxTextWidth, this);
    message->setObjectName(QStringLiteral("ErrorBoxText"));
    message->setContentsMargins(label->contentsMargins());
    delete layout()->replaceWidget(label, message);
    label->hide();
    layout()->activate();
    const int besideText =
        layout()->totalMinimumSize().width() - message->minimumSizeHint().width();
    message->setMinimumWidth(std::max(message->minimumSizeHint().width(),
                                      WidthForCaption(caption, font()) - besideText));
}
