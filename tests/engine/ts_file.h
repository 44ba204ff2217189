// Reading Qt Linguist's .ts files in the tests: each message's context, source text and
// translation, with whether the translation is finished; and the translations folder's files.
#pragma once

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace lexiquant::test {

/// The repository's translations, translations/lexiquant_LANG.ts.
inline QString RepositoryTsFile(const QString& language) {
    return QStringLiteral(LEXIQUANT_SOURCE_DIR "/translations/lexiquant_%1.ts").arg(language);
}

/// The languages that the repository has a translation for, in order of their codes.
inline QStringList RepositoryLanguages() {
    QStringList languages;
    const QDir folder(QStringLiteral(LEXIQUANT_SOURCE_DIR "/translations"));
    for (const QString& name :
         folder.entryList({QStringLiteral("lexiquant_*.ts")}, QDir::Files, QDir::Name))
        languages.append(name.mid(10, name.size() - 10 - 3));
    return languages;
}

struct TsMessage {
    QString context;
    QString source;
    /// The translation, or for a message with plural forms every form.
    QStringList translations;
    /// "" when finished; "unfinished", "vanished" or "obsolete" otherwise.
    QString type;

    bool finished() const {
        if (!type.isEmpty() || translations.isEmpty())
            return false;
        for (const QString& translation : translations)
            if (translation.isEmpty())
                return false;
        return true;
    }
    /// "[Context] source", as a failure names the message.
    QString name() const {
        QString shown = source;
        shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        return QStringLiteral("[%1] \"%2\"").arg(context, shown);
    }
};

/// The messages of the .ts file at `path`; `error` says why none could be read.
inline QList<TsMessage> ReadTsFile(const QString& path, QString* error = nullptr) {
    QList<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage message;
            message.context = context;
            const bool plural =
                xml.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QStringLiteral("type")).toString();
                    if (!plural) {
                        message.translations.append(xml.readElementText());
                        continue;
                    }
                    while (xml.readNextStartElement())
                        message.translations.append(xml.readElementText());
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(message);
        }
    }
    if (xml.hasError() && error)
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

} // namespace lexiquant::test
