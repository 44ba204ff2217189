// The main window's menu shown as a band of flat buttons, one per top-level menu, each dropping
// its list down below it. While a list is open, pointing at another button (or pressing Left or
// Right) opens that button's list instead, as a menu bar would.
#pragma once

#include <QList>

#include "ui/main/PictureBand.h"

class QHBoxLayout;
class QMenu;
class QToolButton;

class MenuBand : public PictureBand {
    Q_OBJECT
public:
    MenuBand(const QString& picture, int height, QWidget* parent = nullptr);

    /// Adds the button that drops `menu` down; it takes the menu's title as its caption.
    QToolButton* addMenu(QMenu* menu, const QFont& font);
    QList<QToolButton*> buttons() const { return buttons_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* buttonAt(QPoint globalPos) const;
    QToolButton* buttonOf(const QObject* menu) const;
    /// Closes the open list and drops down the list of `next` once it has closed.
    void switchTo(QMenu* open, QToolButton* next);

    QHBoxLayout* row_;
    QList<QToolButton*> buttons_;
};
