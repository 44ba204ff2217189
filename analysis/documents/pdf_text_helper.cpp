// lexiquant-pdf-text, the PDF reader's helper program: reads the PDF document on its standard
// input with poppler and writes the text of its pages back as records (pdf_text_records.h) on its
// standard output. The PDF reader (pdf_reader.cpp) starts it for each document, since poppler
// cannot be stopped inside a page: a document that would take poppler minutes or gigabytes ends
// with the limits this program sets itself before poppler runs, and with the reader's deadline.
//   lexiquant-pdf-text --parent=PID --address-space=BYTES --cpu-seconds=SECONDS
// PID is the reader's process: this one dies with it. Its own errors go back as records too.
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/documents/document_error.h"
#include "analysis/documents/pdf_pages.h"
#include "analysis/documents/pdf_text_records.h"
#include "platform/messages.h"

namespace {

using namespace lexiquant;
using detail::PdfTextRecordKind;

// The sanitizers reserve far more address space than they use: under them only the time is
// bounded.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceBounded = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceBounded = false;
#else
constexpr bool kAddressSpaceBounded = true;
#endif
#else
constexpr bool kAddressSpaceBounded = true;
#endif

/// Writes a record whole on standard output; a reader that has gone away ends this program
/// (SIGPIPE, or the exit here when SIGPIPE is ignored).
void WriteRecord(PdfTextRecordKind kind, std::string_view payload) {
    const std::string header =
        detail::PdfTextRecordHeader(kind, static_cast<std::uint32_t>(payload.size()));
    iovec parts[2] = {{const_cast<char*>(header.data()), header.size()},
                      {const_cast<char*>(payload.data()), payload.size()}};
    iovec* part = parts;
    int left = 2;
    while (left > 0) {
        const ssize_t written = writev(STDOUT_FILENO, part, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            _exit(1);
        auto done = static_cast<std::size_t>(written);
        while (left > 0 && done >= part->iov_len) {
            done -= part->iov_len;
            ++part;
            --left;
        }
        if (left > 0) {
            part->iov_base = static_cast<char*>(part->iov_base) + done;
            part->iov_len -= done;
        }
    }
}

[[noreturn]] void Fail(const std::string& message) {
    WriteRecord(PdfTextRecordKind::Failure, message);
    _exit(0);
}

std::string SystemFailure(const char* what) {
    return std::string("The PDF reader's helper cannot ") + what + " (" + std::strerror(errno) +
           ")";
}

struct Limits {
    std::optional<pid_t> parent;
    rlim_t addressSpace = RLIM_INFINITY;
    rlim_t cpuSeconds = RLIM_INFINITY;
};

/// The value of `--NAME=NUMBER` in `argument` when it names `name`.
std::optional<std::uint64_t> NumberOf(std::string_view argument, std::string_view name) {
    if (argument.substr(0, 2) != "--" || argument.substr(2, name.size()) != name ||
        argument.substr(2 + name.size(), 1) != "=")
        return std::nullopt;
    const std::string_view digits = argument.substr(3 + name.size());
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
        Fail("The PDF reader's helper was given a bad number: " + std::string(argument));
    return value;
}

Limits LimitsOf(int argc, char** argv) {
    Limits limits;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (const auto pid = NumberOf(argument, "parent"))
            limits.parent = static_cast<pid_t>(*pid);
        else if (const auto bytes = NumberOf(argument, "address-space"))
            limits.addressSpace = static_cast<rlim_t>(*bytes);
        else if (const auto seconds = NumberOf(argument, "cpu-seconds"))
            limits.cpuSeconds = static_cast<rlim_t>(*seconds);
        else
            Fail("The PDF reader's helper was given what it does not know: " +
                 std::string(argument));
    }
    return limits;
}

/// Lowers the limit `resource` to `soft` (and the hard one to `hard`), never above the hard limit
/// this program was given.
void Lower(int resource, rlim_t soft, rlim_t hard) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        Fail(SystemFailure("read its limits"));
    limit.rlim_max = std::min(limit.rlim_max, hard);
    limit.rlim_cur = std::min(soft, limit.rlim_max);
    if (setrlimit(resource, &limit) != 0)
        Fail(SystemFailure("set its limits"));
}

void SetLimits(const Limits& limits) {
    // Dies with the reader; a reader that is gone already has left this program to init.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (limits.parent && getppid() != *limits.parent)
        _exit(1);
    // A crash leaves no core of up to 2 GiB behind.
    Lower(RLIMIT_CORE, 0, 0);
    if (kAddressSpaceBounded)
        Lower(RLIMIT_AS, limits.addressSpace, limits.addressSpace);
    // SIGXCPU at the soft limit, SIGKILL a second later.
    if (limits.cpuSeconds != RLIM_INFINITY)
        Lower(RLIMIT_CPU, limits.cpuSeconds, limits.cpuSeconds + 1);
}

/// The document on standard input: mapped when it is a file (as the reader hands it over),
/// read whole from a pipe.
std::string_view Document(std::string& read) {
    struct stat file {};
    if (fstat(STDIN_FILENO, &file) != 0)
        Fail(SystemFailure("read the document"));
    if (S_ISREG(file.st_mode) && file.st_size > 0) {
        void* mapped = mmap(nullptr, static_cast<std::size_t>(file.st_size), PROT_READ, MAP_PRIVATE,
                            STDIN_FILENO, 0);
        if (mapped == MAP_FAILED)
            Fail(SystemFailure("read the document"));
        return {static_cast<const char*>(mapped), static_cast<std::size_t>(file.st_size)};
    }
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail(SystemFailure("read the document"));
        if (got == 0)
            return read;
        read.append(block, static_cast<std::size_t>(got));
    }
}

std::string MemoryProblem(rlim_t addressSpace) {
    if (!kAddressSpaceBounded || addressSpace == RLIM_INFINITY)
        return Translate("DocumentErrors",
                         "is too costly to read: its pages need more memory than there is");
    const bool whole = addressSpace % (rlim_t{1} << 30) == 0;
    return FormatMessage(
        whole
            ? Translate("DocumentErrors", "is too costly to read: its pages need more than %1 GiB "
                                          "of memory")
            : Translate("DocumentErrors", "is too costly to read: its pages need more than %1 MiB "
                                          "of memory"),
        {std::to_string(whole ? addressSpace >> 30 : addressSpace >> 20)});
}

} // namespace

int main(int argc, char** argv) {
    const Limits limits = LimitsOf(argc, argv);
    SetLimits(limits);
    try {
        std::string read;
        const std::string_view document = Document(read);
        ReadPdfPages(
            document,
            PdfPagesVisitor{
                [](int pages) {
                    WriteRecord(PdfTextRecordKind::Opened,
                                detail::PdfPageCountPayload(
                                    static_cast<std::uint32_t>(std::max(pages, 0))));
                },
                [](std::optional<std::string_view> text) {
                    // Only without the limit of address space could a page hold more.
                    if (text && text->size() > std::numeric_limits<std::uint32_t>::max())
                        throw DocumentError(Translate(
                            "DocumentErrors",
                            "is too large: the text of one of its pages would be more than 4 GiB"));
                    if (text)
                        WriteRecord(PdfTextRecordKind::Page, *text);
                    else
                        WriteRecord(PdfTextRecordKind::MissingPage, {});
                }});
        WriteRecord(PdfTextRecordKind::Done, {});
    } catch (const DocumentError& error) {
        WriteRecord(PdfTextRecordKind::DocumentProblem, error.problem());
    } catch (const std::bad_alloc&) {
        WriteRecord(PdfTextRecordKind::DocumentProblem, MemoryProblem(limits.addressSpace));
    } catch (const std::exception& error) {
        WriteRecord(PdfTextRecordKind::Failure, error.what());
    }
    // What poppler holds is the system's to take back: its teardown would only delay the reader.
    _exit(0);
}
