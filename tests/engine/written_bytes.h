// What a writer writes, as bytes: the writer is given a FileWriter on a file of its own.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_writer.h"

/// The bytes that `write(FileWriter&)` writes.
template <class Write> QByteArray WrittenBytes(Write write) {
    QTemporaryDir dir;
    const QString path = dir.filePath("written");
    lexiquant::FileWriter writer(path.toStdString());
    write(writer);
    writer.close();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
