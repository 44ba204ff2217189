/*
 * Pure key arithmetic for widgets with items: it works out the item to move to or whether a key
 * picks, and leaves acting on it to the caller.
 */
#include "ui/common/ItemKeys.h"

#include <Qt>
#include <algorithm>

namespace {

bool Unmodified(int modifiers) {
    // The keypad's keys come with the keypad modifier, which changes nothing here.
    return (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

std::optional<std::ptrdiff_t> ItemAfterKey(int key, int modifiers, std::ptrdiff_t current,
                                           std::ptrdiff_t count, std::ptrdiff_t page) {
    if (count <= 0 || !Unmodified(modifiers))
        return std::nullopt;
    const std::ptrdiff_t last = count - 1;
    // A page of 0 or less still moves by one item.
    const std::ptrdiff_t step = std::max<std::ptrdiff_t>(page, 1);
    std::ptrdiff_t next = 0;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        next = current - 1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        next = current + 1;
        break;
    case Qt::Key_PageUp:
        next = current - step;
        break;
    case Qt::Key_PageDown:
        next = current + step;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        return last;
    default:
        return std::nullopt;
    }
    // Checked after the switch, so that keys which do not move have already been turned down and
    // End has already answered.
    if (current < 0)
        return 0;
    // With 10 items and a page of 4, Page Down from item 8 aims at 12 and is held at 9.
    return std::clamp<std::ptrdiff_t>(next, 0, last);
}

bool IsPickKey(int key, int modifiers) {
    return Unmodified(modifiers) &&
           (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
}
