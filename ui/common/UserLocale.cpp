#include "ui/common/UserLocale.h"

#include <QEvent>

#include "platform/locale_env.h"

UserLocale::UserLocale(QObject* watched)
    : QObject(watched), collator_(lexiquant::WordCollator::ForEnvironment()),
      decimalSeparator_(lexiquant::EnvironmentDecimalSeparator()) {
    watched->installEventFilter(this);
}

void UserLocale::reread() {
    collator_ = lexiquant::WordCollator::ForEnvironment();
    decimalSeparator_ = lexiquant::EnvironmentDecimalSeparator();
}

bool UserLocale::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        reread();
    return QObject::eventFilter(watched, event);
}
