#include "ui/compare/ComparableFiles.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "analysis/documents/document_format.h"
#include "platform/errors.h"

namespace {

/// Plain text as Open File offers it, and the partial counts of `lexiquant-count --format counts`.
const QStringList kTextExtensions{QStringLiteral("txt"), QStringLiteral("log")};
const QString kCountsExtension = QStringLiteral("counts");

} // namespace

bool IsComparableFileName(const QString& name) {
    const QString extension = QFileInfo(name).suffix().toLower();
    if (extension.isEmpty())
        return false;
    if (kTextExtensions.contains(extension) || extension == kCountsExtension)
        return true;
    // The documents' extensions, as the readers are chosen by them.
    return lexiquant::FormatByExtension(QFile::encodeName(name).toStdString()) !=
           lexiquant::DocumentFormat::Text;
}

QStringList ComparableFileFilters() {
    return {QStringLiteral("Texts and documents (*.txt *.log *.html *.htm *.xhtml *.pdf *.docx "
                           "*.odt *.epub *.md *.markdown *.counts)"),
            QStringLiteral("Text Files (*.txt)"),
            QStringLiteral("Text file logs (*.log)"),
            QStringLiteral("Documents (*.html *.htm *.xhtml *.pdf *.docx *.odt *.epub *.md "
                           "*.markdown)"),
            QStringLiteral("Counts files (*.counts)"),
            QStringLiteral("All files (*)")};
}

QStringList ComparableFilesInFolder(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        throw lexiquant::Error("Cannot open folder \"" +
                               QFileInfo(folder).absoluteFilePath().toStdString() + "\".");
    // Unreadable files too: counting them names them, where leaving them out would hide them.
    QFileInfoList entries = dir.entryInfoList(QDir::Files);
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const QFileInfo& first, const QFileInfo& second) {
                         return collator.compare(first.fileName(), second.fileName()) < 0;
                     });
    QStringList files;
    for (const QFileInfo& entry : entries)
        if (IsComparableFileName(entry.fileName()))
            files.append(entry.absoluteFilePath());
    return files;
}
