/*
 * Adds the extension only to a non-empty file name containing no dot anywhere.
 */
#include "ui/main/ResultsFileName.h"

#include <QFileInfo>

QString WithDefaultResultsExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || name.contains(QLatin1Char('.')))
        return path;
    return path + QStringLiteral(".CSV");
}
