// A band of the main window: a picture stretched over it, optional etched edges, and labels
// placed at fixed spots that size themselves to their text.
#pragma once

#include <QFrame>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSvgRenderer>

class PictureBand : public QFrame {
    Q_OBJECT
public:
    /// A band of fixed height showing `picture` (an SVG resource) stretched over its contents.
    PictureBand(const QString& picture, int height, QWidget* parent = nullptr);

    /// Edges on which an etched line is drawn.
    void setDrawnEdges(Qt::Edges edges);

    /// Puts a child at `pos`; it keeps its text's size whenever its text changes.
    void place(QWidget* child, QPoint pos);
    /// Puts a child at `top`, `rightGap` pixels from the band's right edge, wherever the band's
    /// width goes.
    void placeFromRight(QWidget* child, int top, int rightGap);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Placed {
        QPointer<QWidget> child;
        QPoint pos;     // x is the gap to the right edge when fromRight
        bool fromRight; // anchored to the right edge
    };
    void arrangeChildren();

    QSvgRenderer picture_;
    Qt::Edges edges_;
    QList<Placed> placed_;
};
