#include "output/report_printer.h"

#include <QAbstractPrintDialog>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include "output/report_lines.h"
#include "output/whole_report_dialog.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

constexpr char kJobTitle[] = "Zuri Davoviv Report";
constexpr double kFontPoints = 8;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The report's font: Courier New, or another fixed-pitch face where it is missing.
QFont ReportFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(kFontPoints);
    return font;
}

/// A printer for a dialog shown while the run's printer is busy with a job: it starts from the
/// same choice, and the job's printer stays untouched.
void CopyChoice(const QPrinter& from, QPrinter& to) {
    to.setOutputFormat(from.outputFormat());
    if (from.outputFormat() == QPrinter::NativeFormat)
        to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
}

/// Ends the painter's job and clears the busy state however the printing ends.
class JobGuard {
public:
    JobGuard(QPainter& painter, bool& printing) : painter_(painter), printing_(printing) {
        printing_ = true;
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~JobGuard() {
        if (painter_.isActive())
            painter_.end();
        QGuiApplication::restoreOverrideCursor();
        printing_ = false;
    }
    JobGuard(const JobGuard&) = delete;
    JobGuard& operator=(const JobGuard&) = delete;

private:
    QPainter& painter_;
    bool& printing_;
};

ReportPrinter*& RunPrinterSlot() {
    static ReportPrinter* printer = nullptr;
    return printer;
}

/// The printer for the whole run; freed with the application object, before Qt goes down.
ReportPrinter& RunPrinter() {
    ReportPrinter*& printer = RunPrinterSlot();
    if (printer == nullptr) {
        printer = new ReportPrinter;
        qAddPostRoutine([] {
            delete RunPrinterSlot();
            RunPrinterSlot() = nullptr;
        });
    }
    return *printer;
}

} // namespace

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
    printer.setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Qt's PDF destination stands in for a printer where the system has no queue.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The options alone leave "Pages from ... to" offered where the system prints through CUPS.
    OfferWholeReportOnly(dialog);
    return dialog.exec() == QDialog::Accepted;
}

PainterReportSurface::PainterReportSurface(QPainter& painter, QPrinter& printer)
    : painter_(painter), printer_(printer), metrics_(painter.fontMetrics()),
      cells_(painter.font(), &printer) {}

int PainterReportSurface::PageWidth() const {
    return printer_.width();
}

int PainterReportSurface::PageHeight() const {
    return printer_.height();
}

TextExtent PainterReportSurface::MeasureText(std::string_view text) {
    return {cells_.width(text), metrics_.height()};
}

int PainterReportSurface::CellHeight() {
    return metrics_.ascent() + metrics_.descent();
}

int PainterReportSurface::AverageCharWidth() {
    return metrics_.averageCharWidth();
}

void PainterReportSurface::DrawText(int x, int y, std::string_view text) {
    cells_.draw(painter_, QPointF(x, y + metrics_.ascent()), FromUtf8(text));
}

void PainterReportSurface::NewPage() {
    // A page the spooler does not take is not reported: the job goes on with what it has.
    printer_.newPage();
    QCoreApplication::processEvents();
}

ReportPrinter::ReportPrinter(PrintDialogStep dialog) : dialog_(std::move(dialog)) {}

ReportPrinter::~ReportPrinter() = default;

QPrinter& ReportPrinter::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void ReportPrinter::Print(QWidget* parent, const std::vector<std::string>& captions,
                          const std::vector<ResultRow>& rows) {
    if (rows.empty())
        throw Error(Translate("PrintErrors", "No result to print!"));
    if (printing_) {
        QPrinter choice(QPrinter::HighResolution);
        CopyChoice(printer(), choice);
        if (dialog_(choice, parent))
            throw Error(Translate("PrintErrors", "Printing in progress"));
        return;
    }
    if (!dialog_(printer(), parent))
        return;
    const std::vector<ReportLine> lines = ReportLines(captions, rows);
    PrintLines(printer(), lines);
}

void ReportPrinter::PrintLines(QPrinter& printer, const std::vector<ReportLine>& lines) {
    if (!printer.setPageOrientation(QPageLayout::Portrait))
        throw Error(Translate("PrintErrors", "Operation not supported on selected printer"));
    printer.setDocName(QString::fromLatin1(kJobTitle));
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(Translate("PrintErrors", "Printer selected is not valid"));
    JobGuard job(painter, printing_);
    painter.setFont(ReportFont());
    PainterReportSurface surface(painter, printer);
    DrawReport(surface, lines);
}

void PrintReport(QWidget* parent, const std::vector<std::string>& captions,
                 const std::vector<ResultRow>& rows) {
    RunPrinter().Print(parent, captions, rows);
}

void SetPrintCommandDialog(PrintDialogStep dialog) {
    RunPrinter().setDialog(dialog ? std::move(dialog) : PrintDialogStep(ShowPrintDialog));
}

} // namespace lexiquant
