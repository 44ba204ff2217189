#include "ui/common/LanguageNames.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <numeric>

QString TextsLanguage() {
    //: The ISO 639-1 code of the language of this translation ("de", "fr", "es", "ru"): the
    //: menus that list languages name them in it.
    return QCoreApplication::translate("LanguageNames", "en");
}

QString ShownLanguageName(const QString& code, const QString& english) {
    const QString texts = TextsLanguage();
    if (texts == QLatin1String("en") || code.isEmpty())
        return english;
    const QByteArray codeBytes = code.toLatin1();
    const QByteArray textsBytes = texts.toLatin1();
    icu::UnicodeString name;
    icu::Locale(codeBytes.constData())
        .getDisplayLanguage(icu::Locale(textsBytes.constData()), name);
    // ICU answers with the code itself for a language it cannot name.
    const QString shown =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(name.getBuffer()), name.length());
    if (shown.isEmpty() || shown.compare(code, Qt::CaseInsensitive) == 0)
        return english;
    return QLocale(texts).toUpper(shown.left(1)) + shown.mid(1);
}

QList<qsizetype> ShownOrder(const QStringList& names) {
    QList<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), qsizetype{0});
    const QString texts = TextsLanguage();
    if (texts == QLatin1String("en"))
        return order;
    const QCollator collator{QLocale(texts)};
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return collator.compare(names[a], names[b]) < 0;
    });
    return order;
}
