// The keys of the widgets that draw a row of items themselves (the chart's bars, the dispersion
// strip's occurrences): where a key moves the keyboard, and which keys pick an item.
#pragma once

#include <cstddef>
#include <optional>

/// The item a key moves to among `count` items when the keyboard is on `current` (-1: on none
/// yet): Up or Left the one before, Down or Right the one after, Page Up and Page Down `page`
/// items on, Home the first, End the last, held at the first and the last; from none, every key
/// but End moves to the first. Nothing for any other key (with Shift, Ctrl, Alt or Meta held
/// too) and when there is no item.
std::optional<std::ptrdiff_t> ItemAfterKey(int key, int modifiers, std::ptrdiff_t current,
                                           std::ptrdiff_t count, std::ptrdiff_t page);

/// Whether the key picks the item the keyboard is on, as a click on it does: Return, Enter
/// (the keypad's) or Space, without Shift, Ctrl, Alt or Meta.
bool IsPickKey(int key, int modifiers);
