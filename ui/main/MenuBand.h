// The main window's menu as a band of flat buttons that take no focus, each dropping its list
// down below it; pointing at another button or Left/Right switches lists, as a menu bar does,
// and F10 or Alt alone opens the first list from the keyboard.
#pragma once

#include <QList>

#include "ui/main/AltTap.h"
#include "ui/main/PictureBand.h"

class MenuShortcutStyle;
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

    /// Drops the first list down with its first item marked, as F10 and Alt do.
    void openFromKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* buttonAt(QPoint globalPos) const;
    QToolButton* buttonOf(const QObject* menu) const;
    /// Closes the open list and drops down the list of `next` once it has closed.
    void switchTo(QMenu* open, QToolButton* next);
    /// Watches the keys and the mouse of the whole window for Alt pressed and released alone.
    void watchForAltTap(QObject* watched, QEvent* event);
    /// A button drawn as pointed at keeps that look after its list closes, since the list took
    /// the pointer away from it: the look goes when the pointer is no longer over it.
    void forgetPointerIfGone(QToolButton* button);

    QHBoxLayout* row_;
    MenuShortcutStyle* shortcutStyle_; ///< the lists' look: shortcut texts right-aligned
    QList<QToolButton*> buttons_;
    AltTap altTap_;
    bool markFirstItem_ = false; ///< the next list shown was opened from the keyboard
};
