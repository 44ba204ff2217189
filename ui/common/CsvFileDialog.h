// The save dialog of Save as CSV, which the Collocates tab and the Compare window share: a CSV
// file (.csv added to a name typed without an extension) or any file.
#pragma once

#include <QString>

class QWidget;

/// Asks for the CSV file's name, proposing `proposed` (the name chosen last); empty when
/// cancelled.
QString AskCsvFileName(QWidget* parent, const QString& proposed);
