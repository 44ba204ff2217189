/*
 * Turns a menu's title into a text-only button and paints it with the menu feature masked out, so
 * the style draws no arrow.
 */
#include "ui/filter/FilterMenuButton.h"

#include <QMenu>
#include <QStyleOptionToolButton>
#include <QStylePainter>

// `menu` must not be null; its title is read once, so a later change of title does not reach the
// caption.
FilterMenuButton::FilterMenuButton(QMenu* menu, QWidget* parent) : QToolButton(parent) {
    setText(menu->title());
    setMenu(menu);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}

QSize FilterMenuButton::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text()) + 16, 22};
}

void FilterMenuButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.features &= ~QStyleOptionToolButton::HasMenu;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
