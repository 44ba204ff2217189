// The frame of a fixed-size dialog: a title and the close box only, with no icon, no minimise
// and no maximise box, under window managers that heed the usual hints and under Openbox too.
#pragma once

#include <QIcon>

class QDialog;

/// A fully transparent icon: a window that shows it has an empty place where the icon would be.
QIcon NoWindowIcon();

/// Gives `dialog` the frame of a fixed-size dialog with the close box only. Its size must be
/// fixed already. Makes the native window.
void MakeCloseOnlyDialogFrame(QDialog& dialog);
