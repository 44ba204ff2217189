// The user's locale as counting and sorting use it: the word comparison of LC_COLLATE and the
// decimal separator of LC_NUMERIC, read again when Qt reports a change of the locale. A locale
// that ICU refuses gives the root collation and its error in the error box.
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
