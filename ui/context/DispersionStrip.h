// The Context window's dispersion strip: the whole text as a bar from its first row to its last,
// a tick at the row of each occurrence; a click picks the occurrence nearest to it. From the
// keyboard the arrow keys, Home, End and the page keys move the mark from one occurrence to
// another and Return picks the one marked; assistive technology reads the occurrences as a list.
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

#include "analysis/context/listed_occurrences.h"
#include "ui/common/AccessibleItems.h"

class DispersionStrip : public QWidget, public AccessibleItems {
    Q_OBJECT
public:
    explicit DispersionStrip(QWidget* parent = nullptr);

    /// The occurrences (in text order) of a text of `rowCount` rows.
    void setOccurrences(const std::vector<lexiquant::OccurrencePlace>* occurrences,
                        std::int64_t rowCount);
    /// Marks the occurrence `index` (in text order) as the selected one; -1 for none. The keys
    /// move the mark too.
    void setCurrent(std::ptrdiff_t index);
    /// The occurrence marked, or -1.
    std::ptrdiff_t current() const noexcept { return current_; }

    QSize sizeHint() const override;

    int accessibleItemCount() const override;
    QString accessibleItemText(int item) const override;
    QRect accessibleItemRect(int item) const override;
    int accessibleCurrentItem() const override;
    bool accessibleItemsPressable() const override { return true; }
    void pressAccessibleItem(int item) override;

signals:
    /// The occurrence (in text order) nearest to a click, or the one marked when Return was
    /// pressed.
    void occurrenceClicked(std::ptrdiff_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRectF barRect() const;
    /// Where occurrence `index` stands across the strip.
    double tickX(std::size_t index) const;
    void placeTicks();

    const std::vector<lexiquant::OccurrencePlace>* occurrences_ = nullptr;
    std::int64_t rowCount_ = 0;
    std::ptrdiff_t current_ = -1;
    std::vector<int> tickX_; ///< the x of each column that holds a tick, for the current width
    int ticksWidth_ = -1;    ///< the width tickX_ was placed for
};
