#include "output/whole_report_dialog.h"

#include <QEvent>
#include <QPrintDialog>
#include <QRadioButton>

namespace lexiquant {

namespace {

/// The dialog's own names of its range choices. Qt's dialog enables some of them again as it
/// shows (the page range, for the print server to apply) and when another printer is chosen.
constexpr const char* kRangeChoices[] = {"printRange",       "from",          "to",
                                         "pagesRadioButton", "pagesLineEdit", "printCurrentPage",
                                         "printSelection",   "pageSetCombo"};

/// Turns each range choice off again as soon as the dialog turns it on.
class RangeChoicesOff : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* choice = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::EnabledChange && choice && choice->isEnabled())
            choice->setEnabled(false);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void OfferWholeReportOnly(QPrintDialog& dialog) {
    if (auto* all = dialog.findChild<QRadioButton*>(QStringLiteral("printAll")))
        all->setChecked(true);
    auto* off = new RangeChoicesOff(&dialog);
    for (const char* name : kRangeChoices) {
        if (auto* choice = dialog.findChild<QWidget*>(QLatin1String(name))) {
            choice->setEnabled(false);
            choice->installEventFilter(off);
        }
    }
}

} // namespace lexiquant
