#include "ui/context/OccurrenceItemText.h"

QString OccurrenceItemText(std::size_t index, std::size_t count,
                           const lexiquant::OccurrencePlace& place, std::int64_t rowCount) {
    return QStringLiteral("Occurrence %1 of %2: row %3 of %4, column %5")
        .arg(index + 1)
        .arg(count)
        .arg(place.row)
        .arg(rowCount)
        .arg(place.column);
}
