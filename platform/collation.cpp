/*
 * Compares words, and makes byte keys for them, through ICU collators opened once per
 * WordCollator. Keys take the path through AppendKey, which converts UTF-8 to UTF-16 and asks ICU
 * for the sort key; direct comparisons skip both steps and run on the UTF-8 bytes. ICU status
 * codes that mean failure become exceptions.
 */
#include "platform/collation.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <iterator>
#include <vector>

#include "platform/errors.h"
#include "platform/locale_env.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw Error(
            FormatMessage(Translate("CountErrors", "Cannot prepare the word comparison (%1: %2)"),
                          {what, u_errorName(status)}));
}

// The caller owns the returned collator and must close it.
UCollator* OpenCollator(const std::string& locale, UCollationStrength strength,
                        UColAttributeValue normalization = UCOL_ON) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(locale.c_str(), &status);
    // A locale ICU has no data for is no failure: ICU falls back to another collation and reports
    // only a warning.
    if (U_FAILURE(status))
        throw LocaleError(locale);
    ucol_setStrength(collator, strength);
    // Canonically equivalent spellings (precomposed or combining accents) are the same word.
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, normalization, &status);
    if (U_FAILURE(status)) {
        // Check throws here, and no owner holds the collator yet, so it has to be closed first.
        ucol_close(collator);
        Check(status, "ucol_setAttribute");
    }
    return collator;
}

std::u16string ToUtf16(std::string_view utf8) {
    // One UTF-16 unit per byte is always enough: a two-byte character becomes one unit, a
    // four-byte one two. The text is cut to its real length afterwards.
    std::u16string text(utf8.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()),
                         &length, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                         &status);
    // Invalid bytes were replaced by U+FFFD and do not fail. A text that fills the buffer exactly
    // gives only a warning about the absent final zero.
    Check(status, "u_strFromUTF8");
    text.resize(length);
    return text;
}

/// True when every byte of `text` is ASCII.
bool IsAscii(std::string_view text) noexcept {
    // Collects the bits of all bytes; the top bit ends up set if any byte is 0x80 or more.
    unsigned char any = 0;
    for (char c : text)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

/// Appends the sort key of a UTF-8 word, without its final zero, to a string or byte vector.
/// A word of ASCII goes to `asciiCollator` when there is one: the same collation without the
/// check for canonical order, which ASCII always passes, so the key is the same (without the
/// check and the conversion from UTF-8, keys cost a fifth less).
template <class Bytes>
void AppendKey(UCollator* collator, std::string_view utf8, Bytes& out,
               UCollator* asciiCollator = nullptr) {
    // Words are short: convert and collate on the stack, and go to the heap only for long ones.
    UChar shortText[128];
    std::u16string longText;
    const UChar* text = shortText;
    int32_t textLength = 0;
    // The size test counts bytes, but since UTF-8 never grows in units when converted, 128 bytes
    // also fit the 128 units.
    if (asciiCollator && utf8.size() <= std::size(shortText) && IsAscii(utf8)) {
        for (char c : utf8)
            shortText[textLength++] = static_cast<UChar>(c);
        collator = asciiCollator;
    } else if (utf8.size() <= std::size(shortText)) {
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(shortText, static_cast<int32_t>(std::size(shortText)), &textLength,
                             utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                             &status);
        Check(status, "u_strFromUTF8");
    } else {
        // longText is declared outside this branch because text points into it until the key is
        // made.
        longText = ToUtf16(utf8);
        text = reinterpret_cast<const UChar*>(longText.data());
        textLength = static_cast<int32_t>(longText.size());
    }
    uint8_t shortKey[512];
    // ICU returns the full key length, final zero included, even when the buffer is too small; the
    // key is then complete only if the length fits.
    auto length = static_cast<std::size_t>(ucol_getSortKey(collator, text, textLength, shortKey,
                                                           static_cast<int32_t>(sizeof shortKey)));
    if (length == 0)
        throw Error(
            FormatMessage(Translate("CountErrors", "Cannot prepare the word comparison (%1)"),
                          {"ucol_getSortKey"}));
    if (length <= sizeof shortKey) {
        const auto* key = reinterpret_cast<const char*>(shortKey);
        out.insert(out.end(), key, key + length - 1); // without the final zero
        return;
    }
    // The key did not fit, so it is made again directly in the output, behind what is already
    // there. With 10 bytes present and a length of 600, out grows to 610 and ends at 609 once the
    // zero is cut.
    const std::size_t start = out.size();
    out.resize(start + length);
    ucol_getSortKey(collator, text, textLength, reinterpret_cast<uint8_t*>(out.data() + start),
                    static_cast<int32_t>(length));
    out.resize(start + length - 1);
}

} // namespace

LocaleError::LocaleError(const std::string& localeName)
    : Error(FormatMessage(Translate("CountErrors", "Cannot compare words in the locale \"%1\""),
                          {localeName})) {}

void WordCollator::Closer::operator()(UCollator* collator) const noexcept {
    ucol_close(collator);
}

// Each collator is owned as soon as it is opened, so if a later one throws, the earlier ones are
// closed.
WordCollator::WordCollator(const std::string& icuLocale)
    : locale_(icuLocale), secondary_(OpenCollator(icuLocale, UCOL_SECONDARY)),
      secondaryForAscii_(OpenCollator(icuLocale, UCOL_SECONDARY, UCOL_OFF)),
      tertiary_(OpenCollator(icuLocale, UCOL_TERTIARY)) {}

WordCollator WordCollator::ForEnvironment() {
    const std::string posixName = EnvironmentLocale("LC_COLLATE");
    try {
        // The constructor's error would name the converted ICU locale, which the user may not
        // recognize.
        return WordCollator(IcuLocaleFromPosix(posixName));
    } catch (const LocaleError&) {
        throw LocaleError(posixName); // the name as the user set it
    }
}

WordCollator::WordCollator(WordCollator&&) noexcept = default;
WordCollator& WordCollator::operator=(WordCollator&&) noexcept = default;
WordCollator::~WordCollator() = default;

// Works on the UTF-8 text without making keys, and reduces ICU's result to -1, 0 or 1.
int WordCollator::compareWith(UCollator* collator, std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult result = ucol_strcollUTF8(collator, a.data(), static_cast<int32_t>(a.size()),
                                               b.data(), static_cast<int32_t>(b.size()), &status);
    Check(status, "ucol_strcollUTF8");
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

std::string WordCollator::wordKey(std::string_view utf8) const {
    std::string key;
    AppendKey(secondary_.get(), utf8, key, secondaryForAscii_.get());
    return key;
}

void WordCollator::appendWordKey(std::string_view utf8, LargeVector<char>& out) const {
    AppendKey(secondary_.get(), utf8, out, secondaryForAscii_.get());
}

std::string WordCollator::caseSensitiveKey(std::string_view utf8) const {
    std::string key;
    // No ASCII collator is passed, since the one kept has secondary strength and would drop the
    // case difference; ASCII words take the normal conversion here.
    AppendKey(tertiary_.get(), utf8, key);
    return key;
}

int WordCollator::compare(std::string_view a, std::string_view b) const {
    // Uses the same collator as wordKey, so the order agrees with a bytewise comparison of the
    // keys.
    return compareWith(secondary_.get(), a, b);
}

int WordCollator::compareCaseSensitive(std::string_view a, std::string_view b) const {
    return compareWith(tertiary_.get(), a, b);
}

} // namespace lexiquant
