// Which files the Compare window takes from a folder: those of the formats the program reads
// (plain text, the documents, partial counts), found by their names.
#pragma once

#include <QString>
#include <QStringList>

/// Whether a file of this name is one the program reads as a text or a partial count, by its
/// extension in any letter case: .txt and .log (Open File's text types), the documents' (.html
/// .htm .xhtml .pdf .docx .odt .epub .md .markdown) and .counts (a partial count).
bool IsComparableFileName(const QString& name);

/// The file dialog's filters of Add Files ...: texts, documents, partial counts, all files.
QStringList ComparableFileFilters();

/// The comparable files directly in `folder` (not in its subfolders; hidden files left out),
/// as absolute paths ordered by name as the file manager lists them. Throws lexiquant::Error
/// "Cannot open folder "PATH"." when the folder cannot be read.
QStringList ComparableFilesInFolder(const QString& folder);
