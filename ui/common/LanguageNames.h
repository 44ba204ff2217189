// Names of languages as the menus that list them show them: in the language of the program's
// texts, which the translation in use names.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// The ISO 639-1 code of the language the program's texts are shown in: the one the loaded
/// translation says it is written in, "en" without a translation.
QString TextsLanguage();

/// The order in which to list `names`, names of languages as ShownLanguageName gives them: the
/// order they come in while the texts are English (lists come sorted by their English names),
/// else as the texts' language sorts them; names alike keep their order.
QList<qsizetype> ShownOrder(const QStringList& names);

/// The name of the language `code` (ISO 639-1) for a menu: `english` while the texts are English;
/// otherwise the language's name in the texts' language with its first letter raised, as a menu
/// item starts, or `english` where the system knows no such name.
QString ShownLanguageName(const QString& code, const QString& english);
