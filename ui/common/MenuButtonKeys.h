// The keyboard of a row of buttons that stand in for a menu bar (the filter window's File and
// Edit): F10 drops the first list down with its first item marked, and Left and Right move to
// the list beside the open one, as they do in a menu bar.
#pragma once

#include <QList>
#include <QObject>

class QMenu;
class QToolButton;
class QWidget;

class MenuButtonKeys : public QObject {
    Q_OBJECT
public:
    /// Listens for F10 in `window`; each of `buttons` drops its menu down.
    MenuButtonKeys(QWidget* window, const QList<QToolButton*>& buttons);

    /// Drops the first list down with its first item marked, as F10 does.
    void openFirst();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Drops the list of button `index` down with its first item marked, once the list open
    /// now (if any) has closed.
    void openFromKeyboard(qsizetype index);
    qsizetype indexOfMenu(const QObject* menu) const;

    QList<QToolButton*> buttons_;
    bool markFirstItem_ = false; ///< the next list shown was opened from the keyboard
};
