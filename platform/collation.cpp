#include "platform/collation.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <vector>

#include "platform/errors.h"
#include "platform/locale_env.h"

namespace lexiquant {

namespace {

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw Error(std::string("Cannot prepare the word comparison (") + what + ": " +
                    u_errorName(status) + ")");
}

UCollator* OpenCollator(const std::string& locale, UCollationStrength strength) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(locale.c_str(), &status);
    Check(status, "ucol_open");
    ucol_setStrength(collator, strength);
    // Canonically equivalent spellings (precomposed or combining accents) are the same word.
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    if (U_FAILURE(status)) {
        ucol_close(collator);
        Check(status, "ucol_setAttribute");
    }
    return collator;
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string text(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()),
                         &length, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                         &status);
    Check(status, "u_strFromUTF8");
    text.resize(length);
    return text;
}

} // namespace

void WordCollator::Closer::operator()(UCollator* collator) const noexcept {
    ucol_close(collator);
}

WordCollator::WordCollator(const std::string& icuLocale)
    : locale_(icuLocale), secondary_(OpenCollator(icuLocale, UCOL_SECONDARY)),
      tertiary_(OpenCollator(icuLocale, UCOL_TERTIARY)) {}

WordCollator WordCollator::ForEnvironment() {
    return WordCollator(IcuLocaleFromPosix(EnvironmentLocale("LC_COLLATE")));
}

WordCollator::WordCollator(WordCollator&&) noexcept = default;
WordCollator& WordCollator::operator=(WordCollator&&) noexcept = default;
WordCollator::~WordCollator() = default;

std::string WordCollator::key(UCollator* collator, std::string_view utf8) const {
    std::u16string text = ToUtf16(utf8);
    std::string result(text.size() * 4 + 16, '\0');
    auto length = static_cast<std::size_t>(ucol_getSortKey(
        collator, reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()),
        reinterpret_cast<uint8_t*>(result.data()), static_cast<int32_t>(result.size())));
    if (length > result.size()) {
        result.resize(length);
        length = static_cast<std::size_t>(ucol_getSortKey(
            collator, reinterpret_cast<const UChar*>(text.data()),
            static_cast<int32_t>(text.size()), reinterpret_cast<uint8_t*>(result.data()),
            static_cast<int32_t>(result.size())));
    }
    if (length == 0)
        throw Error("Cannot prepare the word comparison (ucol_getSortKey)");
    result.resize(length - 1); // without the terminating zero byte
    return result;
}

int WordCollator::compareWith(UCollator* collator, std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()),
                                               b.data(), static_cast<int32_t>(b.size()), &status);
    Check(status, "ucol_strcollUTF8");
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

std::string WordCollator::wordKey(std::string_view utf8) const {
    return key(secondary_.get(), utf8);
}

std::string WordCollator::caseSensitiveKey(std::string_view utf8) const {
    return key(tertiary_.get(), utf8);
}

int WordCollator::compare(std::string_view a, std::string_view b) const {
    return compareWith(secondary_.get(), a, b);
}

int WordCollator::compareCaseSensitive(std::string_view a, std::string_view b) const {
    return compareWith(tertiary_.get(), a, b);
}

} // namespace lexiquant
