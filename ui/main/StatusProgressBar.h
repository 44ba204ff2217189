// The status band's progress bar: it keeps its place between the totals and the web link
// whenever it shows and whenever the band's width changes.
#pragma once

#include <QList>
#include <QPointer>
#include <QProgressBar>

class StatusProgressBar : public QProgressBar {
    Q_OBJECT
public:
    /// A hidden bar in `band`, kept clear of `totals` and left of `link` where there is room.
    StatusProgressBar(QWidget* band, const QList<QWidget*>& totals, QWidget* link);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeInBand();

    QList<QPointer<QWidget>> totals_;
    QPointer<QWidget> link_;
};
