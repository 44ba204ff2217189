// The look of the menu band's lists: an item's shortcut text is drawn right-aligned at the
// list's right edge, beside the item, where the platform style would start it at the left of
// the shortcut column.
#pragma once

#include <QProxyStyle>

class MenuShortcutStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
