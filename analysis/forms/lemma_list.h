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

class LemmaList {
public:
    /// The list in `text` (UTF-8, any line ends): blank lines and lines starting with '#' are
    /// ignored. Throws LemmaListError naming `fileName` and the line of the first bad line.
    static LemmaList Parse(std::string_view text, const std::string& fileName);
    /// The list in the file `fileName`, decoded as a filter list file is. Throws
    /// LemmaListError, or Error when the file cannot be read.
    static LemmaList Read(const std::string& fileName);

    const std::vector<LemmaEntry>& entries() const noexcept { return entries_; }
    /// The file's name as given.
    const std::string& fileName() const noexcept { return fileName_; }
    /// A hash of the file's bytes (hex), which names the list in counts files.
    const std::string& hash() const noexcept { return hash_; }

private:
    std::vector<LemmaEntry> entries_;
    std::string fileName_;
    std::string hash_;
};

} // namespace lexiquant
