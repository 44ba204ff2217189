#include "ui/common/UserLocale.h"

#include <QEvent>
#include <QTimer>

#include "platform/locale_env.h"

namespace {

/// The environment's collator; when ICU refuses the locale, the root collation, and the
/// refusal is thrown from the event loop once it runs, so that the error box shows it.
lexiquant::WordCollator CollatorOrRoot(QObject* owner) {
    try {
        return lexiquant::WordCollator::ForEnvironment();
    } catch (const lexiquant::LocaleError& error) {
        QTimer::singleShot(0, owner, [error] { throw error; });
        return lexiquant::WordCollator("");
    }
}

} // namespace

UserLocale::UserLocale(QObject* watched)
    : QObject(watched), collator_(CollatorOrRoot(this)),
      decimalSeparator_(lexiquant::EnvironmentDecimalSeparator()) {
    watched->installEventFilter(this);
}

void UserLocale::reread() {
    collator_ = CollatorOrRoot(this);
    decimalSeparator_ = lexiquant::EnvironmentDecimalSeparator();
}

bool UserLocale::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        reread();
    return QObject::eventFilter(watched, event);
}
