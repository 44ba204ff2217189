// What a widget that draws a list of items itself (the chart's bars, the statistics' lines, the
// dispersion strip's occurrences) offers assistive technology: a list of named items, each with
// its place on the screen, the one the keyboard is on focused, and a press on an item doing what
// a click on it does. The widget implements AccessibleItems; Qt makes the interfaces through the
// factory that InstallAccessibleItems installs.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

class AccessibleItems {
public:
    virtual ~AccessibleItems() = default;

    virtual int accessibleItemCount() const = 0;
    /// What a screen reader reads for item `item`.
    virtual QString accessibleItemText(int item) const = 0;
    /// Where item `item` is drawn, in the widget's coordinates.
    virtual QRect accessibleItemRect(int item) const = 0;
    /// The item the keyboard is on, or -1.
    virtual int accessibleCurrentItem() const { return -1; }
    /// Whether an item can be pressed, as a click on it does something.
    virtual bool accessibleItemsPressable() const { return false; }
    /// Does what a click on item `item` does.
    virtual void pressAccessibleItem(int /*item*/) {}
};

/// Has Qt offer every widget that implements AccessibleItems as a list of its items; each such
/// widget calls it when made, since Qt forgets its factories with the application.
void InstallAccessibleItems();

/// The items of `widget` have changed (their number or what they say): tells assistive
/// technology, while one listens, and lets go of the items it was given before.
void AccessibleItemsChanged(QWidget* widget);

/// The keyboard moved to item `item` of `widget`: tells assistive technology, while one listens,
/// that it has the focus (when the widget has it).
void AccessibleCurrentItemChanged(QWidget* widget, int item);
