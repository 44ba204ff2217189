// Which keys the window's shortcuts would take while a given widget has the keyboard focus, so
// that an edit box inside that widget can leave those keys to them.
#pragma once

class QKeyEvent;
class QKeySequence;
class QWidget;

/// Whether an enabled action or shortcut of `focus`'s window is bound to `key` and would work
/// while `focus` has the keyboard focus: its own, its parents' for their children, or the
/// window's from wherever the focus is. Qt's rules for each shortcut context.
bool HasLiveShortcut(const QWidget& focus, const QKeySequence& key);

/// The key pressed, as a shortcut names it (the keypad flag left out).
QKeySequence PressedKey(const QKeyEvent& event);
