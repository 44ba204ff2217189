/*
 * Turns an address into a URL and passes it to a replaceable opener, or to the desktop when none
 * is set.
 */
#include "ui/common/WebLink.h"

#include <QDesktopServices>

namespace lexiquant {

namespace {

// Holds the one opener for the whole program, empty until SetUrlOpener fills it.
UrlOpener& CurrentOpener() {
    static UrlOpener opener;
    return opener;
}

} // namespace

QUrl UrlForAddress(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QLatin1String("http://") + trimmed);
    return QUrl(trimmed);
}

void OpenWebAddress(const QString& address) {
    const QUrl url = UrlForAddress(address);
    if (const UrlOpener& opener = CurrentOpener())
        opener(url);
    else
        QDesktopServices::openUrl(url);
}

void SetUrlOpener(UrlOpener opener) {
    CurrentOpener() = std::move(opener);
}

} // namespace lexiquant
