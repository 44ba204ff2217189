#include "ui/common/DialogFrame.h"

#include <QDialog>
#include <QPixmap>

QIcon NoWindowIcon() {
    QPixmap none(16, 16);
    none.fill(Qt::transparent);
    return QIcon(none);
}

void MakeCloseOnlyDialogFrame(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setWindowIcon(NoWindowIcon());
    // Openbox keeps the minimise and maximise boxes on every dialog whatever the Motif hints say,
    // and minimising a dialog takes its owner down with it; it gives a window of the toolbar
    // type neither box. The dialog type stays in the list after it, for the other managers.
    dialog.winId();
    dialog.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}
