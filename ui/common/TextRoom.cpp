#include "ui/common/TextRoom.h"

#include <QFontMetrics>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

int ToolButtonWidthFor(const QToolButton& button, const QString& caption, int designed) {
    const int frame =
        2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int text = button.fontMetrics().size(Qt::TextShowMnemonic, caption).width();
    const int icon = button.toolButtonStyle() == Qt::ToolButtonTextOnly || button.icon().isNull()
                         ? 0
                         : button.iconSize().width();
    const int content = button.toolButtonStyle() == Qt::ToolButtonTextBesideIcon && icon > 0
                            ? icon + 4 + text
                            : std::max(text, icon);
    return std::max(designed, content + frame);
}
