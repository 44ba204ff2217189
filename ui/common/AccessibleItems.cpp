/*
 * Lets widgets that draw their own items appear to assistive technology as lists. Qt asks the
 * factory for an interface; a widget that implements AccessibleItems gets an AccessibleItemList,
 * which makes an AccessibleItem for an index the first time it is asked for. An item stores only
 * the widget and its index, so text, place and state come from the widget at each question. The
 * list remembers the identifiers of the items it made, and AccessibleItemsChanged has to be called
 * when the items change so that these are dropped.
 */
#include "ui/common/AccessibleItems.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <unordered_map>

namespace {

/// One item of a list: everything it says is read from the widget when asked, so an item stays
/// true to the widget until the number of items drops below it.
class AccessibleItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleItem(QWidget* widget, int index) : widget_(widget), index_(index) {}

    int index() const { return index_; }

    // The guarded pointer turns null when the widget is destroyed, so an item that outlives its
    // widget, or whose index is past a shortened list, reports itself invalid instead of reaching
    // into either.
    bool isValid() const override { return items() && index_ < items()->accessibleItemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return widget_ ? widget_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name || !isValid())
            return {};
        return items()->accessibleItemText(index_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect local = items()->accessibleItemRect(index_);
        // Only the corner needs mapping, as the size is the same in both systems: a bar at (10,
        // 40) in a widget whose corner is at (300, 100) on the screen is reported at (310, 140).
        return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // The current item stays selected when the widget loses the focus, but counts as focused
        // only while the widget has it.
        const bool current = items()->accessibleCurrentItem() == index_;
        state.focusable = widget_->focusPolicy() != Qt::NoFocus;
        state.selectable = state.focusable;
        state.selected = current;
        state.focused = current && widget_->hasFocus();
        const QRect local = items()->accessibleItemRect(index_);
        // The visible region leaves out what a scroll area clips away, so an item scrolled out of
        // view is off screen though its widget is visible; one that shows in part still counts as
        // on screen.
        if (!widget_->isVisible() || !widget_->visibleRegion().intersects(local)) {
            state.invisible = !widget_->isVisible();
            state.offscreen = true;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes the action part lies at another address than the
        // object's start, and the caller takes the void pointer for exactly that part.
        if (type == QAccessible::ActionInterface && items() && items()->accessibleItemsPressable())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override {
        return items() && items()->accessibleItemsPressable() ? QStringList{pressAction()}
                                                              : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && items()->accessibleItemsPressable())
            items()->pressAccessibleItem(index_);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }

private:
    // QWidget and AccessibleItems are unrelated types, so only a dynamic cast can cross from one
    // to the other; a destroyed widget gives null.
    AccessibleItems* items() const { return dynamic_cast<AccessibleItems*>(widget_.data()); }

    QPointer<QWidget> widget_;
    int index_;
};

/// The widget as a list of its items, which are made as they are asked for and kept until the
/// items change.
class AccessibleItemList : public QAccessibleWidget {
public:
    explicit AccessibleItemList(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List) {}
    // The items are registered with Qt and deleted through their identifiers, so the list has to
    // release them itself when it goes.
    ~AccessibleItemList() override { forgetItems(); }

    /// Lets go of the items made so far.
    void forgetItems() {
        for (const auto& [index, id] : made_)
            QAccessible::deleteAccessibleInterface(id);
        made_.clear();
    }

    int childCount() const override { return items()->accessibleItemCount(); }
    // Answers the same interface for an index until forgetItems runs, which lets clients compare
    // and keep it. The method is const, hence the mutable map it fills.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        const auto found = made_.find(index);
        if (found != made_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* item = new AccessibleItem(widget(), index);
        made_.emplace(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    // An interface of another kind, a null one or an item of another list gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const AccessibleItem*>(child);
        return item && item->parent() == this ? item->index() : -1;
    }
    // Tries the current item first, so it wins where places overlap; otherwise the lowest index
    // that contains the point does. A point between items gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const int current = items()->accessibleCurrentItem();
        if (current >= 0 && items()->accessibleItemRect(current).contains(local))
            return child(current);
        for (int index = 0; index < childCount(); ++index)
            if (items()->accessibleItemRect(index).contains(local))
                return child(index);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int current = items()->accessibleCurrentItem();
        return widget()->hasFocus() && current >= 0 ? child(current) : nullptr;
    }

private:
    AccessibleItems* items() const { return dynamic_cast<AccessibleItems*>(widget()); }

    mutable std::unordered_map<int, QAccessible::Id> made_;
};

// Goes by the interface the object implements and not by the class name, so a new widget needs no
// entry here.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && dynamic_cast<AccessibleItems*>(widget))
        return new AccessibleItemList(widget);
    return nullptr;
}

} // namespace

void InstallAccessibleItems() {
    QAccessible::installFactory(&MakeAccessible); // once: Qt keeps a factory only once
}

void AccessibleItemsChanged(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    // The old items go before the event is sent, so that a client that answers it by asking for
    // the children gets fresh ones.
    if (auto* list =
            dynamic_cast<AccessibleItemList*>(QAccessible::queryAccessibleInterface(widget)))
        list->forgetItems();
    QAccessibleEvent reordered(widget, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reordered);
}

void AccessibleCurrentItemChanged(QWidget* widget, int item) {
    if (!QAccessible::isActive() || item < 0)
        return;
    QAccessibleEvent selected(widget, QAccessible::Selection);
    selected.setChild(item);
    QAccessible::updateAccessibility(&selected);
    // Focus is reported only if the widget has it, in line with what the item's own state says.
    if (widget->hasFocus()) {
        QAccessibleEvent focused(widget, QAccessible::Focus);
        focused.setChild(item);
        QAccessible::updateAccessibility(&focused);
    }
}
