// A flat button of the filter window's menu band: shows its caption only and drops its menu
// down when pressed, without the small arrow that tool buttons with a menu draw.
#pragma once

#include <QToolButton>

class QMenu;

class FilterMenuButton : public QToolButton {
    Q_OBJECT
public:
    FilterMenuButton(QMenu* menu, QWidget* parent = nullptr);
    /// The caption's width with a small margin on each side; no room for a menu arrow.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
