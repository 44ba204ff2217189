// Access letters (mnemonics) for menu items whose captions are names, such as the stem
// languages: each item of a list gets a letter that no other item of that list has.
#pragma once

#include <QString>
#include <QStringList>

/// `captions` with an access letter marked in each ("&English"), no two alike, none of the
/// letters in `taken` (letter case ignored): the first free letter that starts a word, else the
/// first free letter, else none. An '&' already in a caption is doubled so that it shows.
QStringList WithAccessLetters(const QStringList& captions, const QString& taken = {});
