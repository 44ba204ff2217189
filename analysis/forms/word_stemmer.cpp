// Stems of words: lowercased in the collation locale's rules, composed, then libstemmer's stem.
#include "analysis/forms/word_stemmer.h"

#include <libstemmer.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <new>

#include "analysis/forms/stem_languages.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw Error(
            FormatMessage(Translate("FormErrors", "Cannot find the stem of a word (%1: %2)"),
                          {what, u_errorName(status)}));
}

UChar* Units(std::u16string& text) {
    return reinterpret_cast<UChar*>(text.data());
}

const UChar* Units(const std::u16string& text) {
    return reinterpret_cast<const UChar*>(text.data());
}

int32_t Length(const std::u16string& text) {
    return static_cast<int32_t>(text.size());
}

/// Runs an ICU conversion that writes into `out` (sized to what it wrote): in the room it has
/// kept from earlier calls, or `room` if that is more, and again in more when that was too
/// little.
template <class Text, class Convert>
void IntoBuffer(Text& out, std::size_t room, Convert convert, const char* what) {
    out.resize(std::max({out.capacity(), room, std::size_t{32}}));
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = convert(out, status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(static_cast<std::size_t>(length));
        status = U_ZERO_ERROR;
        length = convert(out, status);
    }
    // A result that just fills the room is not terminated, which is no fault here.
    if (status == U_STRING_NOT_TERMINATED_WARNING)
        status = U_ZERO_ERROR;
    Check(status, what);
    out.resize(static_cast<std::size_t>(length));
}

} // namespace

void WordStemmer::Deleter::operator()(sb_stemmer* stemmer) const noexcept {
    sb_stemmer_delete(stemmer);
}

WordStemmer::WordStemmer(std::string_view language, std::string caseLocale)
    : caseLocale_(std::move(caseLocale)) {
    const std::optional<std::string> name = FindStemLanguage(language);
    if (!name)
        throw Error(FormatMessage(
            Translate("FormErrors", "There is no stemmer for the language \"%1\""), {language}));
    stemmer_.reset(sb_stemmer_new(name->c_str(), "UTF_8"));
    if (!stemmer_)
        throw std::bad_alloc(); // the only other reason libstemmer gives none
}

WordStemmer::~WordStemmer() = default;

void WordStemmer::prepare(std::string_view word) {
    IntoBuffer(
        utf16_, word.size(),
        [&](std::u16string& out, UErrorCode& status) {
            int32_t length = 0;
            u_strFromUTF8WithSub(Units(out), Length(out), &length, word.data(),
                                 static_cast<int32_t>(word.size()), 0xFFFD, nullptr, &status);
            return length;
        },
        "u_strFromUTF8");
    IntoBuffer(
        lowered_, utf16_.size() + 8,
        [&](std::u16string& out, UErrorCode& status) {
            return u_strToLower(Units(out), Length(out), Units(utf16_), Length(utf16_),
                                caseLocale_.c_str(), &status);
        },
        "u_strToLower");
    // Written forms that compare as one word must give one stem: compatibility characters
    // (full-width letters, ligatures, the long s) and decomposed accents are composed first.
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    Check(status, "unorm2_getNFKCInstance");
    const std::u16string* text = &lowered_;
    const int32_t normalPart =
        unorm2_spanQuickCheckYes(nfkc, Units(lowered_), Length(lowered_), &status);
    Check(status, "unorm2_spanQuickCheckYes");
    if (normalPart < Length(lowered_)) {
        IntoBuffer(
            composed_, lowered_.size() + 16,
            [&](std::u16string& out, UErrorCode& convertStatus) {
                return unorm2_normalize(nfkc, Units(lowered_), Length(lowered_), Units(out),
                                        Length(out), &convertStatus);
            },
            "unorm2_normalize");
        text = &composed_;
    }
    IntoBuffer(
        utf8_, text->size() * 3,
        [&](std::string& out, UErrorCode& convertStatus) {
            int32_t length = 0;
            u_strToUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, Units(*text),
                               Length(*text), 0xFFFD, nullptr, &convertStatus);
            return length;
        },
        "u_strToUTF8");
}

std::string_view WordStemmer::stem(std::string_view word) {
    if (word.size() > kLongestStemmedWord)
        return word;
    prepare(word);
    const sb_symbol* stem =
        sb_stemmer_stem(stemmer_.get(), reinterpret_cast<const sb_symbol*>(utf8_.data()),
                        static_cast<int>(utf8_.size()));
    if (stem == nullptr)
        throw std::bad_alloc();
    return {reinterpret_cast<const char*>(stem),
            static_cast<std::size_t>(sb_stemmer_length(stemmer_.get()))};
}

} // namespace lexiquant
