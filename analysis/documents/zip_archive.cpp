/*
 * Looks up and unpacks entries of an in-memory zip through libzip, and turns references between
 * entries into entry names. Both read and direct callers go through stream, which finds the entry,
 * checks its declared size against what is left of the budget, then unpacks it piece by piece. The
 * budget, the unpacked total and the piece buffer belong to the archive and carry over from one
 * entry to the next, so an entry read twice is charged twice. ResolveZipHref works on strings
 * alone and does not check that the entry exists.
 */
#include "analysis/documents/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_text.h"
#include "platform/messages.h"
#include "platform/operation_progress.h"
#include "platform/text_decoding.h"

namespace lexiquant {

namespace {

/// Pieces of an entry handed on at a time.
constexpr std::size_t kPieceBytes = 256 * 1024;
/// The progress is asked again after this many bytes of one entry.
constexpr std::uint64_t kProgressBytes = 4 << 20;

// Whole mebibytes for messages, rounded down but at least 1: 1.9 MiB gives "1", and so do 500
// bytes.
std::string MebibytesOf(std::uint64_t bytes) {
    return std::to_string(std::max<std::uint64_t>(bytes >> 20, 1));
}

/// The problem of an entry that libzip could not open or unpack.
DocumentError EntryError(std::string_view name, const zip_error_t* error) {
    const int code = error ? zip_error_code_zip(error) : ZIP_ER_INTERNAL;
    switch (code) {
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return DocumentError(Translate("DocumentErrors", "is protected by a password"));
    case ZIP_ER_ENCRNOTSUPP:
        return DocumentError(
            Translate("DocumentErrors", "is encrypted in a way this program cannot read"));
    case ZIP_ER_COMPNOTSUPP:
        return DocumentError(FormatMessage(
            Translate("DocumentErrors",
                      "is damaged: %1 is compressed in a way this program cannot read"),
            {name}));
    // Thrown here rather than returned, so that a lack of memory is not reported as a damaged
    // document.
    case ZIP_ER_MEMORY:
        throw std::bad_alloc();
    default:
        break;
    }
    return DocumentError(
        FormatMessage(Translate("DocumentErrors", "is damaged: %1 cannot be unpacked (%2)"),
                      {name, zip_error_strerror(const_cast<zip_error_t*>(error))}));
}

struct ZipFileCloser {
    void operator()(zip_file_t* file) const noexcept { zip_fclose(file); }
};

} // namespace

ZipArchive::ZipArchive(std::string_view bytes, ReadProgress progress)
    : progress_(std::move(progress)), budget_(DocumentTextLimit(bytes.size())) {
    // libzip takes no bytes at all for a new, empty archive.
    if (bytes.empty())
        throw DocumentError(Translate("DocumentErrors", "is not a readable zip archive"));
    zip_error_t error;
    zip_error_init(&error);
    // The source reads the caller's bytes where they are; nothing is copied.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source)
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    // The code has to be read before zip_error_fini, which ends the error's use.
    const bool outOfMemory = zip_error_code_zip(&error) == ZIP_ER_MEMORY;
    zip_error_fini(&error);
    if (!archive_) {
        // zip_open_from_source takes over the source only when it succeeds; after a failure it is
        // still ours to free. On success zip_discard releases it with the archive.
        if (source)
            zip_source_free(source);
        if (outOfMemory)
            throw std::bad_alloc();
        throw DocumentError(Translate("DocumentErrors", "is not a readable zip archive"));
    }
}

ZipArchive::~ZipArchive() {
    // Closes the archive without writing anything back, which suits one opened read-only.
    zip_discard(archive_);
}

std::optional<std::uint64_t> ZipArchive::indexOf(std::string_view name) const {
    // libzip takes a C string, so a name with a NUL inside would be cut there and could match a
    // different, shorter entry.
    if (name.empty() || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::string wanted(name);
    // The exact spelling goes first, so that with both "A.xml" and "a.xml" in the archive each
    // name finds its own entry.
    zip_int64_t index = zip_name_locate(archive_, wanted.c_str(), 0);
    // Office documents name their parts regardless of letter case.
    if (index < 0)
        index = zip_name_locate(archive_, wanted.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(index);
}

bool ZipArchive::contains(std::string_view name) const {
    return indexOf(name).has_value();
}

// 0 can also mean that libzip knows no size for the entry, or that it is empty, so it does not
// prove the entry absent.
std::uint64_t ZipArchive::declaredSize(std::string_view name) const {
    const std::optional<std::uint64_t> index = indexOf(name);
    zip_stat_t stat;
    if (!index || zip_stat_index(archive_, *index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return 0;
    return stat.size;
}

void ZipArchive::checkProgress() {
    if (!progress_)
        return;
    // The share is capped at 1 because more may be unpacked than was announced; with nothing
    // announced it stays 0, which also avoids a division by zero.
    const double done =
        expected_ == 0
            ? 0.0
            : std::min(1.0, static_cast<double>(unpacked_) / static_cast<double>(expected_));
    if (!progress_(done))
        throw OperationCancelled();
}

void ZipArchive::stream(std::string_view name, const std::function<void(std::string_view)>& sink) {
    checkProgress();
    const std::optional<std::uint64_t> index = indexOf(name);
    if (!index)
        throw DocumentError(
            FormatMessage(Translate("DocumentErrors", "is damaged: %1 is missing"), {name}));
    zip_stat_t stat;
    if (zip_stat_index(archive_, *index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw EntryError(name, zip_get_error(archive_));
    // Refused on the declared size, before any unpacking. budget_ + unpacked_ is the archive's
    // whole limit, since the loop below moves each byte count from one to the other: with 100 MiB
    // allowed and 30 unpacked, 70 + 30 still reports 100.
    if (stat.size > budget_)
        throw DocumentError(FormatMessage(
            Translate("DocumentErrors", "is too large: its parts would unpack to more than %1 MiB, "
                                        "far more than a document of its size holds"),
            {MebibytesOf(budget_ + unpacked_)}));

    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive_, *index, 0));
    if (!file)
        throw EntryError(name, zip_get_error(archive_));
    // Allocated on first use and shared by all entries. The views given to `sink` point into it
    // and are overwritten by the next read, so a sink must copy what it keeps and must not stream
    // from this archive itself.
    if (buffer_.empty())
        buffer_.resize(kPieceBytes);
    // One byte more than declared is asked for, so that an entry that unpacks to more than its
    // size (and so may be a bomb) is caught at once.
    std::uint64_t left = stat.size + 1;
    std::uint64_t sinceProgress = 0;
    for (;;) {
        // `left` is at least 1 here, so libzip is never asked for zero bytes and a result of 0
        // means the end. For a declared size of 10, left starts at 11; after 10 bytes it is 1, and
        // one more read must find nothing.
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(left, kPieceBytes));
        const zip_int64_t got = zip_fread(file.get(), buffer_.data(), wanted);
        if (got < 0)
            throw EntryError(name, zip_file_get_error(file.get()));
        if (got == 0)
            break;
        const auto gotBytes = static_cast<std::uint64_t>(got);
        left -= gotBytes;
        // Checked before the piece is charged or handed on, so the sink never gets a piece that
        // reaches past the declared size, and the budget, already found large enough for that
        // size, cannot wrap below zero.
        if (left == 0)
            throw DocumentError(
                FormatMessage(Translate("DocumentErrors",
                                        "is damaged: %1 unpacks to more than its declared size"),
                              {name}));
        budget_ -= gotBytes;
        unpacked_ += gotBytes;
        sink(std::string_view(buffer_.data(), static_cast<std::size_t>(got)));
        sinceProgress += gotBytes;
        // Full pieces are 256 KiB, so this comes after every 16 of them.
        if (sinceProgress >= kProgressBytes) {
            sinceProgress = 0;
            checkProgress();
        }
    }
}

// The limit is tested on the declared size only, which is enough because stream refuses an entry
// that unpacks to more. A missing entry has size 0 here and gets its error from stream.
std::string ZipArchive::read(std::string_view name, std::uint64_t atMost) {
    const std::uint64_t size = declaredSize(name);
    if (size > atMost)
        throw DocumentError(
            FormatMessage(Translate("DocumentErrors", "is too large: its %1 is %2 MiB"),
                          {name, MebibytesOf(size)}));
    std::string bytes;
    // Memory is reserved only for a size the budget allows; otherwise a false declaration could
    // demand a huge block before stream refuses it.
    if (size <= budget_)
        bytes.reserve(static_cast<std::size_t>(size));
    stream(name, [&](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A "%" without two hex digits after it is kept as it is. One pass only: "%41" becomes "A" (4 * 16
// + 1 = 65), while "%2541" becomes "%41" and is not decoded again.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// Whether `href` starts with a URI scheme ("http:", "mailto:"), letters and digits before a
/// colon that comes before any slash.
bool HasScheme(std::string_view href) {
    const std::size_t colon = href.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(href[0]))
        return false;
    // A slash is not among the accepted characters, so "text/a:b.xml" is taken for a path and not
    // for a scheme.
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = href[i];
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

} // namespace

// For example, "../Images/a%20b.png#x" read from "OEBPS/content.opf" loses "#x", becomes
// "OEBPS/../Images/a%20b.png", is reduced to "Images/a%20b.png" and is returned as "Images/a
// b.png".
std::optional<std::string> ResolveZipHref(std::string_view from, std::string_view href) {
    href = href.substr(0, href.find('#'));
    // A bare fragment such as "#top" is empty by now, and a leading "//" introduces a server name,
    // not a folder.
    if (href.empty() || HasScheme(href) || href.substr(0, 2) == "//")
        return std::nullopt;
    std::string path;
    if (href.front() != '/') {
        const std::size_t slash = from.find_last_of('/');
        if (slash != std::string_view::npos)
            path.assign(from.substr(0, slash + 1));
    }
    path += href;

    // A reference to a folder names no entry.
    const std::string_view lastSegment = std::string_view(path).substr(path.find_last_of('/') + 1);
    if (lastSegment.empty() || lastSegment == "." || lastSegment == "..")
        return std::nullopt;
    // The segments, with "." and ".." resolved; a ".." at the top stays there, as in a URL.
    std::vector<std::string_view> segments;
    // The segments are views into `path`, which must stay unchanged until they are joined.
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            // Empty segments are dropped, so the leading slash of an absolute reference does not
            // end up in the entry's name.
            segments.push_back(segment);
        }
    }
    std::string joined;
    for (const std::string_view segment : segments) {
        if (!joined.empty())
            joined += '/';
        joined += segment;
    }
    // Decoding waits until the segments are resolved, so that an encoded slash ("%2F") does not
    // split a segment and an encoded ".." does not remove a folder.
    std::string decoded = PercentDecoded(joined);
    // The archive's names are UTF-8 (libzip reads the others as code page 437), so bytes
    // decoded into anything else name none of them.
    TextLayoutScanner scanner = TextLayoutScanner::ForTextAfterItsStart();
    scanner.feed(decoded);
    if (decoded.find('\0') != std::string::npos || scanner.layout().encoding != TextEncoding::Utf8)
        return std::nullopt;
    return decoded;
}

} // namespace lexiquant
