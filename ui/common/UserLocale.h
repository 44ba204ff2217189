// The user's locale as counting and sorting use it (LC_COLLATE's word comparison, LC_NUMERIC's
// decimal separator), read again on a locale change; a locale ICU refuses gives the root one.
#pragma once

#include <QObject>
#include <string>

#include "platform/collation.h"

class UserLocale : public QObject {
    Q_OBJECT
public:
    /// Reads the environment's locale; watches `watched` for QEvent::LocaleChange.
    explicit UserLocale(QObject* watched);

    const lexiquant::WordCollator& collator() const noexcept { return collator_; }
    const std::string& decimalSeparator() const noexcept { return decimalSeparator_; }

    /// Reads the environment's locale again.
    void reread();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    lexiquant::WordCollator collator_;
    std::string decimalSeparator_;
};
