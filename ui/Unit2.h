// The About window: product name, version, the maker and a link to the maker's web page.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    /// Shows the window modally (centred on the screen the first time, where it was left
    /// afterwards) and returns when it is closed; it is then only hidden.
    void showModal();
};
