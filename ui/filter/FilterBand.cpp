#include "ui/filter/FilterBand.h"

#include <QPainter>

#include "ui/filter/FilterPictures.h"

FilterBand::FilterBand(QWidget* parent) : QFrame(parent), picture_(FilterGradientPicture()) {}

void FilterBand::paintEvent(QPaintEvent* event) {
    {
        // Stretched pixel by pixel, as a picture control stretches its bitmap.
        QPainter painter(this);
        painter.drawImage(contentsRect(), picture_);
    }
    QFrame::paintEvent(event);
}
