// The error box: a critical message box with one OK button, as wide as its caption needs, and
// a long message wrapped inside it (a file path broken anywhere if need be).
#pragma once

#include <QMessageBox>

class QFont;

/// The least width of a window whose title bar must show `caption` whole: the caption in the
/// bold face title bars use, and room on both sides for the window's icon and its boxes.
int WidthForCaption(const QString& caption, const QFont& font);

class ErrorBox : public QMessageBox {
    Q_OBJECT
public:
    /// The widest a line of the message may be.
    static constexpr int kMaxTextWidth = 380;

    ErrorBox(const QString& caption, const QString& text, QWidget* parent = nullptr);
};
