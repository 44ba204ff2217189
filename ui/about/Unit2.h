// The About window: product name, version, the maker and a link to the maker's web page.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    /// Shows the window modally (centred on the screen the first time, where it was left
    /// afterwards) and returns when it is closed; it is then only hidden.
    void showModal();

    // Controls named as in the window's design.
    QLabel* Label1 = nullptr; ///< the web link
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* OKButton = nullptr;

public slots:
    void Label1Click();

protected:
    /// Escape does nothing here; the close box and OK close the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* addLabel(const QString& name, const QString& text, QPoint pos);
    QLabel* addWrappedLabel(const QString& name, const QString& text, QPoint pos, int width,
                            int minLines = 1);

    bool shownBefore_ = false;
};
