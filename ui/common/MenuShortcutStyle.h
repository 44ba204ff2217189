// The look of the windows' menu lists (the main window's menu band, the Context window's menu):
// an item's shortcut text is drawn right-aligned beside it, at the list's right edge.
#pragma once

#include <QProxyStyle>

class MenuShortcutStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
