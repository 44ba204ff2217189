/*
 * Keeps one flag: a fresh press of Alt alone sets it, any other fresh press or any release clears
 * it.
 */
#include "ui/main/AltTap.h"

void AltTap::keyPressed(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    if (autoRepeat)
        return;
    armed_ = key == Qt::Key_Alt && (modifiers & ~Qt::AltModifier) == Qt::NoModifier;
}

bool AltTap::keyReleased(int key) {
    const bool tap = armed_ && key == Qt::Key_Alt;
    armed_ = false;
    return tap;
}
