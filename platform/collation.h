// The word comparison: the ICU collator of the user's collation locale, letter case ignored
// (secondary strength), and its case-sensitive form (tertiary strength).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/large_memory.h"

struct UCollator;

namespace lexiquant {

/// A collation locale that ICU refuses to open (it rejects an over-long name, for one); the
/// message names the locale: "Cannot compare words in the locale "<name>"".
class LocaleError : public Error {
public:
    explicit LocaleError(const std::string& localeName);
};

class WordCollator {
public:
    /// A collator for an ICU locale name ("" is the root collation).
    /// Throws LocaleError naming icuLocale when ICU refuses the name, Error when a collator
    /// cannot be set up otherwise.
    explicit WordCollator(const std::string& icuLocale);
    /// The collator of the environment's LC_COLLATE. Throws LocaleError naming the POSIX locale
    /// name (as LC_ALL, LC_COLLATE or LANG gives it) when ICU refuses it, else as above.
    static WordCollator ForEnvironment();

    WordCollator(WordCollator&&) noexcept;
    WordCollator& operator=(WordCollator&&) noexcept;
    ~WordCollator();

    /// The sort key of a UTF-8 word with letter case ignored: two words are the same word exactly
    /// when their keys are equal, and keys compare bytewise in the words' order.
    std::string wordKey(std::string_view utf8) const;
    /// Appends wordKey(utf8) to `out`.
    void appendWordKey(std::string_view utf8, LargeVector<char>& out) const;
    /// The same with letter case respected.
    std::string caseSensitiveKey(std::string_view utf8) const;

    /// Negative, zero or positive as `a` sorts before, equal to or after `b`, case ignored.
    int compare(std::string_view a, std::string_view b) const;
    /// The same with letter case respected.
    int compareCaseSensitive(std::string_view a, std::string_view b) const;

    const std::string& localeName() const noexcept { return locale_; }

private:
    struct Closer {
        void operator()(UCollator* collator) const noexcept;
    };
    int compareWith(UCollator* collator, std::string_view a, std::string_view b) const;

    std::string locale_;
    std::unique_ptr<UCollator, Closer> secondary_;
    /// secondary_ without the normalization, for words of ASCII only (see AppendKey)
    std::unique_ptr<UCollator, Closer> secondaryForAscii_;
    std::unique_ptr<UCollator, Closer> tertiary_;
};

} // namespace lexiquant
