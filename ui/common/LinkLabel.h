// A label that reports a click of the left mouse button, for the windows' web links. It takes
// the keyboard's focus with Tab (a dashed frame shows it), Return or Space opens it as a click
// does, and assistive technology finds it as a link that can be pressed.
#pragma once

#include <QLabel>

class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    /// The left button was pressed and released over the label, or Return or Space pressed
    /// while it had the focus.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool pressed_ = false;
};
