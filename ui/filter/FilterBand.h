// A band of the filter window: a frame whose inside shows the gradient picture stretched over
// it, with its controls on top.
#pragma once

#include <QFrame>
#include <QImage>

class FilterBand : public QFrame {
    Q_OBJECT
public:
    explicit FilterBand(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
