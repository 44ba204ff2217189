// Lemma lists: headwords with their forms, one a line ("go -> went, gone, goes, going"), read
// from a text file as filter lists are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace lexiquant {

/// A lemma list that cannot be read: `Cannot read the lemma list "FILE". Line N: no "->".`
class LemmaListError : public Error {
public:
    using Error::Error;
};

struct LemmaEntry {
    std::string headword;
    std::vector<std::string> forms; ///< as written in the file, in its order
};

/// The largest lemma list read: its entries and the grouper's table of its forms take up to about
/// 23 times its size (a list of one short form a line), so this keeps them near 1.5 GB, and the
/// table is made in some seconds.
inline constexpr std::uint64_t kMaxLemmaListBytes = std::uint64_t{64} << 20;

/// The hash that names a lemma list: 16 hexadecimal digits of the 64-bit FNV-1a of `bytes`.
std::string LemmaListHash(std::string_view bytes);

class LemmaList {
public:
    /// The list in `text` (UTF-8, any line ends): blank lines and lines starting with '#' are
    /// ignored. Throws LemmaListError naming `fileName` and the line of the first bad line.
    static LemmaList Parse(std::string_view text, const std::string& fileName);
    /// The list in the file `fileName`, decoded as a filter list file is. Throws
    /// LemmaListError, also for a text longer than kMaxLemmaListBytes, or Error when the file
    /// cannot be read.
    static LemmaList Read(const std::string& fileName);
    /// Read() with a limit of `maxBytes` in place of kMaxLemmaListBytes.
    static LemmaList Read(const std::string& fileName, std::uint64_t maxBytes);

    const std::vector<LemmaEntry>& entries() const noexcept { return entries_; }
    /// The file's name as given.
    const std::string& fileName() const noexcept { return fileName_; }
    /// A hash of the file's bytes (hex), which names the list in counts files: of the text's
    /// bytes up to where it ends (a zero byte), with its byte-order mark; for a list made by
    /// Parse(), of the text given.
    const std::string& hash() const noexcept { return hash_; }

private:
    std::vector<LemmaEntry> entries_;
    std::string fileName_;
    std::string hash_;
};

} // namespace lexiquant
