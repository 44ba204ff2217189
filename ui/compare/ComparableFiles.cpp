#include "ui/compare/ComparableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "analysis/documents/document_format.h"
#include "platform/errors.h"

namespace {

/// Plain text as Open File offers it, and the partial counts of `lexiquant-count --format counts`.
const QStringList kTextExtensions{QStringLiteral("txt"), QStringLiteral("log")};
const QString kCountsExtension = QStringLiteral("counts");

/// The run of digits, or of other characters, that starts at `from`.
QStringView RunAt(QStringView text, qsizetype from) {
    const bool digits = text[from].isDigit();
    qsizetype end = from;
    while (end < text.size() && text[end].isDigit() == digits)
        ++end;
    return text.mid(from, end - from);
}

QStringView WithoutLeadingZeros(QStringView digits) {
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == QLatin1Char('0'))
        ++zeros;
    return digits.mid(zeros);
}

/// File names as file managers order them: runs of digits by their numbers ("b9" before
/// "b10"), the rest with letter case ignored, then exactly.
bool BeforeByName(const QString& first, const QString& second) {
    qsizetype i = 0, j = 0;
    while (i < first.size() && j < second.size()) {
        const QStringView a = RunAt(first, i);
        const QStringView b = RunAt(second, j);
        int order = 0;
        if (a.front().isDigit() && b.front().isDigit()) {
            // Without leading zeros, the longer number is the greater.
            const QStringView x = WithoutLeadingZeros(a);
            const QStringView y = WithoutLeadingZeros(b);
            order = x.size() != y.size() ? (x.size() < y.size() ? -1 : 1) : x.compare(y);
        } else {
            order = a.compare(b, Qt::CaseInsensitive);
        }
        if (order != 0)
            return order < 0;
        i += a.size();
        j += b.size();
    }
    if (i < first.size() || j < second.size())
        return i >= first.size();
    return first < second;
}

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
    // The types' names in the user's language, their patterns as they are.
    const auto filter = [](const QString& name, const char* patterns) {
        return name + QStringLiteral(" (") + QLatin1String(patterns) + QLatin1Char(')');
    };
    return {filter(QCoreApplication::translate("CompareWindow", "Texts and documents"),
                   "*.txt *.log *.html *.htm *.xhtml *.pdf *.docx *.odt *.epub *.md *.markdown "
                   "*.counts"),
            filter(QCoreApplication::translate("CompareWindow", "Text Files"), "*.txt"),
            filter(QCoreApplication::translate("CompareWindow", "Text file logs"), "*.log"),
            filter(QCoreApplication::translate("CompareWindow", "Documents"),
                   "*.html *.htm *.xhtml *.pdf *.docx *.odt *.epub *.md *.markdown"),
            filter(QCoreApplication::translate("CompareWindow", "Counts files"), "*.counts"),
            filter(QCoreApplication::translate("CompareWindow", "All files"), "*")};
}

QStringList ComparableFilesInFolder(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable())
        throw lexiquant::Error(
            QCoreApplication::translate("CompareWindow", "Cannot open folder \"%1\".")
                .arg(QFileInfo(folder).absoluteFilePath())
                .toStdString());
    // Unreadable files too: counting them names them, where leaving them out would hide them.
    QFileInfoList entries = dir.entryInfoList(QDir::Files);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QFileInfo& first, const QFileInfo& second) {
                         return BeforeByName(first.fileName(), second.fileName());
                     });
    QStringList files;
    for (const QFileInfo& entry : entries)
        if (IsComparableFileName(entry.fileName()))
            files.append(entry.absoluteFilePath());
    return files;
}
