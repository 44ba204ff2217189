/*
 * A text label that behaves as a link. Mouse, keyboard and assistive technology all end in the
 * clicked signal, so a window connects to that one signal. The accessible interface comes from a
 * factory that the constructor installs.
 */
#include "ui/common/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/common/ItemKeys.h"

namespace {

/// The label as a link: its text is its name, and a press opens it.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text type) const override {
        // An accessible name set on the label takes precedence over its text.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // Emits the label's signal by name, so that a press from assistive technology runs the
        // same handlers as a click.
        if (name == pressAction())
            QMetaObject::invokeMethod(widget(), "clicked");
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    // Qt asks with the name of the object's class and then with those of its base classes, so a
    // class derived from LinkLabel is served too.
    if (className == QLatin1String("LinkLabel"))
        if (auto* label = qobject_cast<LinkLabel*>(object))
            return new LinkLabelAccessible(label);
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QAccessible::installFactory(&MakeAccessible); // once: Qt keeps a factory only once
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    // Tab reaches it; a click opens it without taking the focus from where it was.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs both halves: the left button pressed on the label and released inside it.
    // Dragging out before letting go cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, when the pressed state is reset and the base class has finished, so a handler
    // that opens a dialog finds the mouse handling complete.
    if (click)
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // A pick key is used up here; the others go on to QLabel.
    if (IsPickKey(event->key(), event->modifiers())) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus, in the link's own colour, which reads on what the link stands on.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DashLine));
    // The half pixel keeps the one-pixel frame inside the label's edges.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
    // Repaints so that the dashed frame appears; losing the focus repaints to remove it.
    update();
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
    update();
}
