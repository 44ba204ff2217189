// Telling Alt pressed and released alone, the key that takes the keyboard to the menu, from Alt
// held as part of a chord (Alt+Backspace, Shift+Alt) or while the mouse is used.
#pragma once

#include <Qt>

class AltTap {
public:
    /// A key went down (`modifiers` as held with it; a repeated press changes nothing): Alt
    /// with no other modifier arms the tap, any other key cancels it.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);
    /// A key came up; true when it completes a tap: Alt released with nothing else between.
    bool keyReleased(int key);
    /// A mouse button or a change of the focus: Alt released next is no tap.
    void interrupt() { armed_ = false; }

private:
    bool armed_ = false;
};
