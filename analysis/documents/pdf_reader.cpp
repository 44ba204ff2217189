// The PDF reader: poppler reads the document in a helper program of its own, lexiquant-pdf-text
// (pdf_text_helper.cpp), since poppler cannot be stopped inside a page: the helper runs with at
// most 2 GiB of address space, and is killed when the document takes longer than its time or
// the user cancels. Each page's text comes back as pdftotext prints it by default, in reading
// order, and becomes the document's lines here.
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/document_text.h"
#include "analysis/documents/helper_process.h"
#include "analysis/documents/pdf_page_text.h"
#include "analysis/documents/pdf_text_records.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/operation_progress.h"
#include "platform/program_files.h"

namespace lexiquant {

namespace {

using Clock = HelperProcess::Clock;
using detail::PdfTextRecord;
using detail::PdfTextRecordKind;

/// The address space that poppler may take for a document.
constexpr std::uint64_t kHelperAddressSpace = std::uint64_t{2} << 30;
/// The time poppler may take for a document: 15 seconds, so that a document refused for it is
/// done with well within 20, and a second more for each MiB of a large document, so that a long
/// book is read however many pages it has (poppler reads some 5 MiB of text a second).
constexpr long long kHelperSeconds = 15;
constexpr std::size_t kHelperBytesPerExtraSecond = std::size_t{1} << 20;
/// How often the progress is asked while a page takes long: a cancel stops poppler within this.
constexpr auto kAskAgainAfter = std::chrono::seconds(1);
constexpr std::size_t kReadBlock = std::size_t{1} << 16;

/// Where the helper lies: its path from the folder of the running program, the same in the
/// build (build/bin and build/libexec/lexiquant) as once installed (/usr/bin and
/// /usr/libexec/lexiquant).
std::string HelperPath() {
    return ProgramFilePath("LEXIQUANT_PDF_TEXT_HELPER", LEXIQUANT_PDF_TEXT_HELPER_FROM_BIN);
}

long long SecondsFor(std::size_t documentBytes) {
    return kHelperSeconds + static_cast<long long>(documentBytes / kHelperBytesPerExtraSecond);
}

DocumentError TooCostly(long long seconds) {
    return DocumentError(FormatMessage(
        Translate("DocumentErrors", "is too costly to read: its pages take more than %1 seconds"),
        {std::to_string(seconds)}));
}

/// The helper's answer, record after record, within the document's time; the progress is asked
/// again while a record is long in coming, so that a cancel never waits for poppler.
class HelperAnswer {
public:
    HelperAnswer(HelperProcess& helper, std::string path, long long seconds,
                 const ReadProgress& progress)
        : helper_(helper), path_(std::move(path)), seconds_(seconds), progress_(progress),
          deadline_(Clock::now() + std::chrono::seconds(seconds)), asked_(Clock::now()) {}

    /// Asks the progress; throws OperationCancelled when it says stop.
    void ask(double fraction) {
        fraction_ = fraction;
        asked_ = Clock::now();
        if (progress_ && !progress_(fraction))
            throw OperationCancelled();
    }

    /// The next record, Opened, Page, MissingPage or Done. Throws what the helper reported
    /// (DocumentError for the document, Error for its own failure), DocumentError when the time
    /// is up or the helper died of the document, Error when it ended without an answer,
    /// OperationCancelled.
    PdfTextRecord next() {
        for (;;) {
            if (const std::optional<PdfTextRecord> record = records_.next()) {
                if (record->kind == PdfTextRecordKind::DocumentProblem)
                    // The helper has no lookup of its own: its problems, marked there, are
                    // translated here.
                    throw DocumentError(
                        Translate("DocumentErrors", std::string(record->payload).c_str()));
                if (record->kind == PdfTextRecordKind::Failure)
                    throw Error(std::string(record->payload));
                return *record;
            }
            const Clock::time_point now = Clock::now();
            if (now >= deadline_) {
                helper_.kill();
                throw TooCostly(seconds_);
            }
            if (progress_ && now >= asked_ + kAskAgainAfter) {
                ask(fraction_);
                continue;
            }
            const Clock::time_point until =
                progress_ ? std::min(deadline_, asked_ + kAskAgainAfter) : deadline_;
            const std::optional<std::size_t> got =
                helper_.read(records_.room(kReadBlock), kReadBlock, until);
            if (!got)
                continue;
            if (*got == 0)
                throwHowItEnded();
            records_.filled(*got);
        }
    }

    /// Waits for the helper to end once it has answered.
    void finish() { helper_.wait(deadline_); }

private:
    [[noreturn]] void throwHowItEnded() {
        const std::optional<HelperEnd> end = helper_.wait(deadline_);
        if (!end)
            throw TooCostly(seconds_);
        if (end->how == HelperEnd::How::Signalled) {
            // The limit of processor time that the helper set itself, as the deadline here.
            if (end->code == SIGXCPU)
                throw TooCostly(seconds_);
            const char* signal = sigdescr_np(end->code);
            throw signal
                ? DocumentError(FormatMessage(
                      Translate("DocumentErrors",
                                "cannot be read: the PDF reader stopped on signal %1 (%2)"),
                      {std::to_string(end->code), signal}))
                : DocumentError(FormatMessage(
                      Translate("DocumentErrors",
                                "cannot be read: the PDF reader stopped on signal %1"),
                      {std::to_string(end->code)}));
        }
        if (end->how == HelperEnd::How::Exited)
            throw Error(FormatMessage(
                Translate("DocumentErrors",
                          "The PDF reader's helper %1 ended without an answer (exit status %2)"),
                {path_, std::to_string(end->code)}));
        throw Error(FormatMessage(
            Translate("DocumentErrors", "The PDF reader's helper %1 ended without an answer"),
            {path_}));
    }

    HelperProcess& helper_;
    const std::string path_;
    const long long seconds_;
    const ReadProgress& progress_;
    const Clock::time_point deadline_;
    Clock::time_point asked_;
    double fraction_ = 0;
    detail::PdfTextRecordReader records_;
};

Error OutOfOrder(const std::string& path) {
    return Error(FormatMessage(
        Translate("DocumentErrors", "The PDF reader's helper %1 answered out of order"), {path}));
}

} // namespace

std::string ReadPdfText(const DocumentInput& input) {
    // poppler takes the document's length as an int.
    if (input.bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw DocumentError(Translate(
            "DocumentErrors", "is too large: a PDF document of 2 GiB or more cannot be read"));
    const std::string path = HelperPath();
    const long long seconds = SecondsFor(input.bytes.size());
    HelperProcess helper(path,
                         {"--parent=" + std::to_string(getpid()),
                          "--address-space=" + std::to_string(kHelperAddressSpace),
                          "--cpu-seconds=" + std::to_string(seconds + 1)},
                         input.bytes);
    HelperAnswer answer(helper, path, seconds, input.progress);

    const PdfTextRecord opened = answer.next();
    const std::optional<std::uint32_t> count = opened.kind == PdfTextRecordKind::Opened
                                                   ? detail::PdfPageCountOf(opened.payload)
                                                   : std::nullopt;
    if (!count || *count > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        throw OutOfOrder(path);
    const int pages = static_cast<int>(*count);
    DocumentText text(DocumentTextLimit(input.bytes.size()));
    for (int index = 0; index < pages; ++index) {
        answer.ask(static_cast<double>(index) / pages);
        const PdfTextRecord page = answer.next();
        if (page.kind == PdfTextRecordKind::Page)
            AppendPdfPageText(page.payload, text);
        else if (page.kind != PdfTextRecordKind::MissingPage)
            throw OutOfOrder(path);
    }
    if (answer.next().kind != PdfTextRecordKind::Done)
        throw OutOfOrder(path);
    answer.finish();
    return text.take();
}

} // namespace lexiquant
