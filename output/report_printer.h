// Printing the results table as a plain-text report: the print dialog, the printer that keeps the
// user's choice for the run, and the report layout drawn through a QPainter on that printer.
#pragma once

#include <QFontMetrics>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/words/result_row.h"
#include "output/cell_text.h"
#include "output/report_layout.h"

class QPainter;
class QPrinter;
class QWidget;

namespace lexiquant {

/// Asks the user to confirm printing on a printer, whose settings it may change; true when
/// confirmed, false when cancelled.
using PrintDialogStep = std::function<bool(QPrinter& printer, QWidget* parent)>;

/// The print dialog, modal over parent: the whole document only (no page range, selection or
/// current page); the chosen printer, paper and number of copies go to the printer's settings.
bool ShowPrintDialog(QPrinter& printer, QWidget* parent);

/// A report surface on a painter that is active on a printer, in the painter's current font,
/// a fixed-pitch one: every character takes one character cell of it, also one that the font
/// lacks. Between two pages the application processes its pending events.
class PainterReportSurface : public ReportSurface {
public:
    PainterReportSurface(QPainter& painter, QPrinter& printer);

    int PageWidth() const override;
    int PageHeight() const override;
    TextExtent MeasureText(std::string_view text) override;
    int CellHeight() override;
    int AverageCharWidth() override;
    void DrawText(int x, int y, std::string_view text) override;
    void NewPage() override;

private:
    QPainter& painter_;
    QPrinter& printer_;
    QFontMetrics metrics_;
    CellText cells_;
};

/// Prints reports on one printer that keeps the user's choice from one Print to the next.
class ReportPrinter {
public:
    explicit ReportPrinter(PrintDialogStep dialog = ShowPrintDialog);
    ~ReportPrinter();
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    /// Prints the report of a table with these column captions and rows (in on-screen order)
    /// after the user confirms the dialog; a cancelled dialog prints nothing. The report is made
    /// from a copy, so changes to the table while pages go out do not reach it.
    /// Throws Error: "No result to print!" (no rows, before any dialog), "Printing in progress"
    /// (confirmed while an earlier report is still being printed), "Operation not supported on
    /// selected printer" (portrait cannot be set), "Printer selected is not valid" (the printer
    /// cannot be opened for drawing). The print job is ended before an error leaves.
    void Print(QWidget* parent, const std::vector<std::string>& captions,
               const std::vector<ResultRow>& rows);

    /// The printer, made on first use with the system's default printer.
    QPrinter& printer();
    /// Replaces the dialog step; the printer and its settings stay.
    void setDialog(PrintDialogStep dialog) { dialog_ = std::move(dialog); }
    /// Whether a report is being printed right now.
    bool printing() const { return printing_; }

private:
    void PrintLines(QPrinter& printer, const std::vector<ReportLine>& lines);

    PrintDialogStep dialog_;
    std::unique_ptr<QPrinter> printer_;
    bool printing_ = false;
};

/// The Print command's report: prints on the printer kept for the whole run, with the print
/// dialog. Throws as ReportPrinter::Print.
void PrintReport(QWidget* parent, const std::vector<std::string>& captions,
                 const std::vector<ResultRow>& rows);

/// Replaces the Print command's dialog (tests answer it without a user); an empty step brings
/// the print dialog back.
void SetPrintCommandDialog(PrintDialogStep dialog);

} // namespace lexiquant
