/*
 * Fills the numbers into one sentence translated in the strip's context, and adds 1 to the index,
 * so that index 2 reads as occurrence 3.
 */
#include "ui/context/OccurrenceItemText.h"

#include <QCoreApplication>

QString OccurrenceItemText(std::size_t index, std::size_t count,
                           const lexiquant::OccurrencePlace& place, std::int64_t rowCount) {
    return QCoreApplication::translate("DispersionStrip",
                                       "Occurrence %1 of %2: row %3 of %4, column %5")
        .arg(QString::number(index + 1), QString::number(count), QString::number(place.row),
             QString::number(rowCount), QString::number(place.column));
}
