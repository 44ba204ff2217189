// Opening a web address in the user's browser, through one opener that tests can replace.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace lexiquant {

/// The URL that a clicked address opens: an address starting "www." gets "http://" in front.
QUrl UrlForAddress(const QString& address);

/// Opens the address with the desktop's handler (QDesktopServices::openUrl); the answer is
/// ignored, so a missing browser shows nothing.
void OpenWebAddress(const QString& address);

using UrlOpener = std::function<void(const QUrl&)>;
/// Replaces the opener (tests record the URL instead); an empty opener restores the desktop's.
void SetUrlOpener(UrlOpener opener);

} // namespace lexiquant
