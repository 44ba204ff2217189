// The Context window's dispersion strip: the whole text as a bar from its first row to its last,
// a tick at the row of each occurrence; a click picks the occurrence nearest to it.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "analysis/context/listed_occurrences.h"

class DispersionStrip : public QWidget {
    Q_OBJECT
public:
    explicit DispersionStrip(QWidget* parent = nullptr);

    /// The occurrences (in text order) of a text of `rowCount` rows.
    void setOccurrences(const std::vector<lexiquant::OccurrencePlace>* occurrences,
                        std::int64_t rowCount);
    /// Marks the occurrence `index` (in text order) as the selected one; -1 for none.
    void setCurrent(std::ptrdiff_t index);

    QSize sizeHint() const override;

signals:
    /// The occurrence (in text order) nearest to a click.
    void occurrenceClicked(std::ptrdiff_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF barRect() const;
    void placeTicks();

    const std::vector<lexiquant::OccurrencePlace>* occurrences_ = nullptr;
    std::int64_t rowCount_ = 0;
    std::ptrdiff_t current_ = -1;
    std::vector<int> tickX_; ///< the x of each column that holds a tick, for the current width
    int ticksWidth_ = -1;    ///< the width tickX_ was placed for
};
