// Painting a window at once, before a command holds the message loop for long.
#pragma once

class QWidget;

/// Handles the pending window events (not the user's input) and paints `window` at once: a
/// dialog that has just closed over it then leaves no image behind while a long load runs.
void PaintNow(QWidget* window);
