// The entries of a zip archive held in memory (Word, OpenDocument and EPUB documents are zips),
// read through libzip with limits: an entry never unpacks to more than the archive declares for
// it, nor the entries read from one archive to more than a document of its size may hold, so
// that a zip bomb ends with an error and not with all the memory.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/documents/document_readers.h"

struct zip;

namespace lexiquant {

class ZipArchive {
public:
    /// Opens the archive `bytes` (which must outlive it). Everything read from it together may
    /// unpack to at most DocumentTextLimit(bytes.size()) bytes. `progress` is asked before each
    /// entry and every few megabytes of one. Throws DocumentError ("is not a readable zip
    /// archive").
    explicit ZipArchive(std::string_view bytes, ReadProgress progress = {});
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    /// Whether the archive holds an entry of that name (letter case counts unless no entry
    /// has the name in the same case).
    bool contains(std::string_view name) const;
    /// The size the archive declares for the entry once unpacked; 0 for one it does not hold.
    std::uint64_t declaredSize(std::string_view name) const;
    /// The number of bytes a reader means to unpack in all, for the progress: the share told
    /// is the bytes unpacked so far of these.
    void expectToUnpack(std::uint64_t bytes) noexcept { expected_ = bytes; }

    /// Hands the entry's bytes to `sink` in pieces. Throws DocumentError ("is damaged: NAME is
    /// missing", "is damaged: NAME cannot be unpacked (...)", "is protected by a password",
    /// "is too large: ..."), OperationCancelled when the progress said stop, and whatever
    /// `sink` throws.
    void stream(std::string_view name, const std::function<void(std::string_view)>& sink);
    /// The whole entry, within the same limits; throws as stream(). An entry declared larger
    /// than `atMost` bytes is refused as too large.
    std::string read(std::string_view name, std::uint64_t atMost = UINT64_MAX);

private:
    std::optional<std::uint64_t> indexOf(std::string_view name) const;
    void checkProgress();

    zip* archive_ = nullptr;
    ReadProgress progress_;
    std::uint64_t budget_;       ///< bytes that may still be unpacked
    std::uint64_t unpacked_ = 0; ///< bytes unpacked so far
    std::uint64_t expected_ = 0;
    std::vector<char> buffer_;
};

/// The entry that `href` (a URI reference, as EPUB manifests and Office relationships hold)
/// names, read from within entry `from`: relative to `from`'s folder unless it starts with "/",
/// percent-decoded, its fragment left out and "." and ".." resolved. Nothing for a reference
/// that leaves the archive (one with a scheme, "http:" say) or names no entry ("", a folder, or
/// bytes that are no UTF-8 once decoded).
std::optional<std::string> ResolveZipHref(std::string_view from, std::string_view href);

} // namespace lexiquant
