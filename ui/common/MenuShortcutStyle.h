// The look of the menu band's lists: an item's shortcut text is drawn right-aligned beside
// it, at the list's right edge.
#pragma once

#include <QProxyStyle>

class MenuShortcutStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
