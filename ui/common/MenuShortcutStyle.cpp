#include "ui/common/MenuShortcutStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

/// The gap between the shortcut text's right end and the item's right edge: where the widest
/// shortcut of a list ends in the platform's own drawing.
constexpr int kShortcutRightGap = 14;

} // namespace

void MenuShortcutStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    const qsizetype tab = item ? item->text.indexOf(QLatin1Char('\t')) : -1;
    if (element != CE_MenuItem || tab < 0) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The item without its shortcut text, drawn by the platform style; then the shortcut text.
    QStyleOptionMenuItem caption(*item);
    caption.text = item->text.left(tab);
    QProxyStyle::drawControl(element, &caption, painter, widget);

    const bool enabled = item->state & State_Enabled;
    const bool selected = (item->state & State_Selected) && enabled;
    const QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(item->font);
    painter->setPen(
        item->palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect area = item->rect.adjusted(0, 0, -kShortcutRightGap, 0);
    painter->drawText(visualRect(item->direction, item->rect, area),
                      Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                      item->text.mid(tab + 1));
    painter->restore();
}
