#include "ui/main/StatusProgressBar.h"

#include <QEvent>
#include <algorithm>

#include "ui/main/ProgressBarPlace.h"

StatusProgressBar::StatusProgressBar(QWidget* band, const QList<QWidget*>& totals, QWidget* link)
    : QProgressBar(band), link_(link) {
    for (QWidget* total : totals)
        totals_.append(total);
    hide();
    band->installEventFilter(this);
    if (link)
        link->installEventFilter(this);
}

bool StatusProgressBar::eventFilter(QObject* watched, QEvent* event) {
    // The band sees its new size before it moves the link that keeps to its right edge, so the
    // link's move places the bar again as well.
    const bool bandResized = watched == parent() && event->type() == QEvent::Resize;
    const bool linkMoved = watched == link_ && event->type() == QEvent::Move;
    if ((bandResized || linkMoved) && isVisible())
        placeInBand();
    return QProgressBar::eventFilter(watched, event);
}

void StatusProgressBar::showEvent(QShowEvent* event) {
    placeInBand();
    QProgressBar::showEvent(event);
}

void StatusProgressBar::placeInBand() {
    const QWidget* band = parentWidget();
    int totalsRight = 0;
    for (const QPointer<QWidget>& total : totals_)
        if (total)
            totalsRight = std::max(totalsRight, total->geometry().right() + 1);
    const int linkLeft = link_ ? link_->x() : band->width();
    setGeometry(ProgressBarPlace(band->size(), totalsRight, linkLeft));
}
