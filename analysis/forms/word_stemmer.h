// Stems of words: a word lowercased in the rules of the collation locale (Turkish İ and ı),
// written in its compatibility-composed form (NFKC), and then cut to libstemmer's stem.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct sb_stemmer;

namespace lexiquant {

class WordStemmer {
public:
    /// A stemmer for `language` (a libstemmer name or an ISO 639-1 code, as FindStemLanguage
    /// takes), lowercasing in the rules of the ICU locale `caseLocale` ("tr_TR"; "" is root).
    /// Throws Error when libstemmer has no stemmer for the language.
    WordStemmer(std::string_view language, std::string caseLocale);
    ~WordStemmer();
    WordStemmer(const WordStemmer&) = delete;
    WordStemmer& operator=(const WordStemmer&) = delete;

    /// The stem of a UTF-8 word, valid until the next call. libstemmer's stemmer keeps state, so
    /// one WordStemmer serves one thread at a time.
    std::string_view stem(std::string_view word);

    /// Longer words (in bytes) are not stemmed: their stem is the word itself.
    static constexpr std::size_t kLongestStemmedWord = std::size_t{1} << 20;

private:
    struct Deleter {
        void operator()(sb_stemmer* stemmer) const noexcept;
    };
    /// Lowercases and composes `word` into utf8_.
    void prepare(std::string_view word);

    std::unique_ptr<sb_stemmer, Deleter> stemmer_;
    std::string caseLocale_;
    // Working buffers, kept from call to call so that a stem costs no allocation.
    std::u16string utf16_;
    std::u16string lowered_;
    std::u16string composed_;
    std::string utf8_;
};

} // namespace lexiquant
