#include "ui/collocates/ShownMeasureName.h"

#include <QCoreApplication>

QString ShownMeasureName(lexiquant::CollocateMeasure measure) {
    using lexiquant::CollocateMeasure;
    switch (measure) {
    case CollocateMeasure::MI:
        //: Mutual information, an association measure of collocates
        return QCoreApplication::translate("CollocateMeasures", "MI");
    case CollocateMeasure::MI3:
        //: Mutual information cubed, an association measure of collocates
        return QCoreApplication::translate("CollocateMeasures", "MI3");
    case CollocateMeasure::TScore:
        return QCoreApplication::translate("CollocateMeasures", "T-score");
    case CollocateMeasure::LogLikelihood:
        return QCoreApplication::translate("CollocateMeasures", "Log-likelihood");
    case CollocateMeasure::LogDice:
        //: The association measure logDice (Rychly's), usually written so in every language
        return QCoreApplication::translate("CollocateMeasures", "logDice");
    case CollocateMeasure::Frequency:
        //: The co-occurrence count used as an association measure
        return QCoreApplication::translate("CollocateMeasures", "Frequency");
    }
    return QString::fromUtf8(lexiquant::MeasureName(measure).data(),
                             static_cast<qsizetype>(lexiquant::MeasureName(measure).size()));
}
