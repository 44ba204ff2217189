// Access letters for menu items made from names.
#include "ui/main/MenuAccessLetters.h"

#include <optional>

namespace {

/// Where in `caption` the access letter goes, the letters in `used` being taken.
std::optional<qsizetype> FreeLetter(const QString& caption, const QString& used) {
    const auto isFree = [&](qsizetype i) {
        return caption[i].isLetter() && !used.contains(caption[i].toLower());
    };
    // Word starts are tried before other letters. For "Danish" and "Dutch" the first takes D; the
    // second finds its D taken and falls back to u, giving "&Danish" and "D&utch".
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || !caption[i - 1].isLetterOrNumber()) && isFree(i))
            return i;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (isFree(i))
            return i;
    return std::nullopt;
}

} // namespace

QStringList WithAccessLetters(const QStringList& captions, const QString& taken) {
    QString used = taken.toLower();
    QStringList marked;
    marked.reserve(captions.size());
    for (const QString& caption : captions) {
        const std::optional<qsizetype> letter = FreeLetter(caption, used);
        QString text;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            // An empty `letter` equals no index, so a caption without a free letter gets no mark.
            if (letter == i)
                text += QLatin1Char('&');
            if (caption[i] == QLatin1Char('&'))
                text += QLatin1Char('&');
            text += caption[i];
        }
        // Taken letters are kept in lower case, matching the test in FreeLetter, so earlier
        // captions have first choice.
        if (letter)
            used += caption[*letter].toLower();
        marked.append(text);
    }
    return marked;
}
