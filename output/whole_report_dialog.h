// The print dialog offering the whole report only: its page range, current page, selection and
// page set choices are held disabled, since the report is always printed whole.
#pragma once

class QPrintDialog;

namespace lexiquant {

/// Disables the dialog's range choices, checks "Print all", and keeps the choices disabled
/// whatever the dialog does on showing or when another printer is chosen.
void OfferWholeReportOnly(QPrintDialog& dialog);

} // namespace lexiquant
