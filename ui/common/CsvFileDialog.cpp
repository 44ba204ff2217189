/*
 * Runs a modal save dialog for a CSV file and returns the first selected name, or an empty string
 * when nothing was chosen.
 */
#include "ui/common/CsvFileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>

QString AskCsvFileName(QWidget* parent, const QString& proposed) {
    QFileDialog dialog(parent, QCoreApplication::translate("CsvFileDialog", "Save as CSV"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    //: %1 is a file name pattern.
    const QString csvFiles =
        QCoreApplication::translate("CsvFileDialog", "CSV file (%1)").arg(QStringLiteral("*.csv"));
    //: %1 is a file name pattern.
    const QString allFiles =
        QCoreApplication::translate("CsvFileDialog", "All files (%1)").arg(QStringLiteral("*"));
    dialog.setNameFilters({csvFiles, allFiles});
    // Completes a name typed without an extension, so that words becomes words.csv.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    // Without an earlier name the dialog is left without a proposal.
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}
