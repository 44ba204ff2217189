// The name Save results writes to: the save dialog adds ".CSV" to a name typed without an
// extension, as the results file's type asks.
#pragma once

#include <QString>

/// `path` with ".CSV" appended when its file name has no extension; otherwise unchanged.
QString WithDefaultResultsExtension(const QString& path);
