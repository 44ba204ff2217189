#include "ui/main/MenuBand.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

MenuBand::MenuBand(const QString& picture, int height, QWidget* parent)
    : PictureBand(picture, height, parent), row_(new QHBoxLayout(this)) {
    row_->setContentsMargins(2, 0, 2, height - 21);
    row_->setSpacing(0);
    row_->addStretch(1);
}

QToolButton* MenuBand::addMenu(QMenu* menu, const QFont& font) {
    auto* button = new QToolButton(this);
    button->setObjectName(menu->objectName() + QLatin1String("Button"));
    button->setText(menu->title());
    button->setFont(font);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    button->setFixedHeight(21);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { color: black; padding: 0 6px; border: 1px solid transparent; }"
        "QToolButton:hover, QToolButton:open { background: #dbe6f5; border-color: #9fb3d3; }"
        "QToolButton::menu-indicator { image: none; width: 0; }"));
    menu->installEventFilter(this);
    row_->insertWidget(static_cast<int>(buttons_.size()), button);
    buttons_.append(button);
    return button;
}

QToolButton* MenuBand::buttonAt(QPoint globalPos) const {
    for (QToolButton* button : buttons_) {
        if (button->rect().contains(button->mapFromGlobal(globalPos)))
            return button;
    }
    return nullptr;
}

QToolButton* MenuBand::buttonOf(const QObject* menu) const {
    for (QToolButton* button : buttons_) {
        if (button->menu() == menu)
            return button;
    }
    return nullptr;
}

void MenuBand::switchTo(QMenu* open, QToolButton* next) {
    open->close();
    // The open list runs its own loop; the next one starts after that loop has ended.
    QTimer::singleShot(0, next, &QToolButton::showMenu);
}

bool MenuBand::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    QToolButton* current = buttonOf(watched);
    if (!menu || !current)
        return PictureBand::eventFilter(watched, event);

    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        QToolButton* pointed = buttonAt(move->globalPosition().toPoint());
        if (pointed && pointed != current) {
            switchTo(menu, pointed);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool left = key->key() == Qt::Key_Left;
        const bool right = key->key() == Qt::Key_Right;
        if ((left || right) && key->modifiers() == Qt::NoModifier) {
            const auto count = buttons_.size();
            const auto index = buttons_.indexOf(current);
            const auto next = (index + (right ? 1 : count - 1)) % count;
            if (next != index)
                switchTo(menu, buttons_[next]);
            return true;
        }
    }
    return PictureBand::eventFilter(watched, event);
}
