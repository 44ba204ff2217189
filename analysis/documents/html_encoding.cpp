/*
 * Turns the raw bytes of an HTML page into UTF-8 text. DecodeHtmlBytes settles the character set,
 * from a byte order mark, the header's charset, the page's own declaration or, failing these, the
 * layout of the bytes. Decode then picks the routine for that set: a UTF-8 repair, a table for
 * single bytes, the platform's UTF-16 decoder or an ICU converter. Bytes that the UTF-8 repair or
 * ICU cannot read become U+FFFD and the rest of the page is kept. Errors are thrown for a set that
 * browsers refuse and for a failure of ICU itself.
 */
#include "analysis/documents/html_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "analysis/documents/document_error.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/text_decoding.h"

namespace lexiquant {

namespace {

using detail::WebDecoder;
using detail::WebEncoding;

constexpr char32_t kReplacement = 0xFFFD;

/// Where the longest well-formed UTF-8 prefix of `bytes` ends.
std::size_t WellFormedUtf8Prefix(std::string_view bytes) {
    // Read as unsigned, because a plain char may be signed and bytes from 0x80 up would then
    // compare as negative.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        unsigned length = 0;
        // These bounds are for the second byte alone, the one whose range depends on the lead;
        // later bytes may be anything in 80..BF.
        unsigned char low = 0x80, high = 0xBF;
        const unsigned char lead = p[i];
        // C0 and C1 are left out because they could only begin overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
            // would encode a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 needs 90 or more to avoid overlong forms, and F4 at most 8F to stay within
            // U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        // The length is tested first, so that the reads of the following bytes stay inside the
        // input.
        if (size - i < length || p[i + 1] < low || p[i + 1] > high)
            return i;
        for (unsigned k = 2; k < length; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return i;
        i += length;
    }
    return size;
}

} // namespace

// Well-formed input is passed on without building a string. Otherwise the loop copies a good
// stretch, writes one U+FFFD for the bad bytes behind it and measures the next stretch, until
// nothing is left.
HtmlCharacters WellFormedUtf8(std::string_view bytes) {
    std::size_t good = WellFormedUtf8Prefix(bytes);
    if (good == bytes.size())
        return HtmlCharacters::Borrowed(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    while (true) {
        out.append(bytes.substr(0, good));
        bytes.remove_prefix(good);
        if (bytes.empty())
            break;
        // The maximal subpart: the lead byte and the continuation bytes that fit it.
        const auto lead = static_cast<unsigned char>(bytes[0]);
        // At least one byte is dropped on each turn, so the loop always ends. For E2 82 41 the
        // lead and 82 fit together and 41 does not, which makes one U+FFFD followed by "A". For ED
        // A0 80 the second byte is already out of range, so each of the three bytes gets its own
        // U+FFFD.
        std::size_t skip = 1;
        if (lead >= 0xC2 && lead <= 0xF4) {
            const unsigned length = lead <= 0xDF ? 2 : lead <= 0xEF ? 3 : 4;
            unsigned char low = 0x80, high = 0xBF;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
            else if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
            // Stopping at the end of the input lets a sequence that is cut off there become a
            // single U+FFFD. The bounds are those of WellFormedUtf8Prefix, and the two must agree.
            while (skip < length && skip < bytes.size()) {
                const auto next = static_cast<unsigned char>(bytes[skip]);
                if (next < (skip == 1 ? low : 0x80) || next > (skip == 1 ? high : 0xBF))
                    break;
                ++skip;
            }
        }
        AppendUtf8(kReplacement, out);
        bytes.remove_prefix(skip);
        good = WellFormedUtf8Prefix(bytes);
    }
    return HtmlCharacters::Owned(std::move(out));
}

namespace {

/// A single-byte character set: ASCII, then `upper(byte)` for bytes 80..FF.
template <typename Upper> HtmlCharacters DecodeSingleBytes(std::string_view bytes, Upper upper) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    std::size_t from = 0;
    // ASCII needs no conversion, so runs of it are copied in one piece when a higher byte or the
    // end is reached; `from` is where the current run begins.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80)
            continue;
        out.append(bytes, from, i - from);
        AppendUtf8(upper(b), out);
        from = i + 1;
    }
    out.append(bytes, from, bytes.size() - from);
    return HtmlCharacters::Owned(std::move(out));
}

// Does not look for a byte order mark itself: DecodeHtmlBytes cuts it off before calling this.
HtmlCharacters DecodeUtf16(std::string_view bytes, TextEncoding encoding) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    TextDecoder decoder(encoding);
    decoder.decode(bytes, out);
    decoder.finish(out);
    return HtmlCharacters::Owned(std::move(out));
}

/// Every byte that the character set cannot read becomes U+FFFD (ICU's own choice for some
/// single-byte sets would be U+001A).
void SubstituteReplacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                           UConverterCallbackReason reason, UErrorCode* error) {
    // The later reasons tell of the converter being reset, closed or cloned, when there are no
    // bytes to replace.
    if (reason > UCNV_IRREGULAR)
        return;
    // ICU calls this with the error already set, and writing output does nothing while it is. It
    // is therefore cleared before the write, which also lets the conversion go on.
    const UChar replacement = 0xFFFD;
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
}

// Closes the converter on every way out of DecodeWithIcu, the throws included.
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

HtmlCharacters DecodeWithIcu(std::string_view bytes, const WebEncoding& encoding) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(encoding.converter, &status));
    if (U_FAILURE(status))
        throw Error(
            FormatMessage(Translate("DocumentErrors",
                                    "The character set %1 cannot be read: ICU has no converter %2"),
                          {encoding.name, encoding.converter}));
    // Has to be set before the first conversion, as ICU would otherwise apply its own
    // substitution.
    ucnv_setToUCallBack(converter.get(), SubstituteReplacement, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        throw Error(std::string("ICU's converter cannot be set up: ") + u_errorName(status));

    std::string out;
    out.reserve(bytes.size() * 2);
    UChar units[1 << 14];
    const char* source = bytes.data();
    const char* const sourceEnd = bytes.data() + bytes.size();
    char16_t pendingHigh = 0; // a high surrogate whose low one comes with the next block
    // Converts UTF-16 units to UTF-8. `pendingHigh` lives outside, so a pair split between two
    // full buffers is still joined. For D83D DE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600.
    auto appendUnits = [&](const UChar* begin, const UChar* end) {
        for (const UChar* u = begin; u < end; ++u) {
            const char16_t unit = *u;
            if (pendingHigh != 0) {
                if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    AppendUtf8(0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00), out);
                    pendingHigh = 0;
                    continue;
                }
                // The high surrogate had no partner. It becomes U+FFFD, and the current unit is
                // then handled as usual below.
                AppendUtf8(kReplacement, out);
                pendingHigh = 0;
            }
            if (unit >= 0xD800 && unit <= 0xDBFF)
                pendingHigh = unit;
            else if (unit >= 0xDC00 && unit <= 0xDFFF)
                AppendUtf8(kReplacement, out);
            else
                AppendUtf8(unit, out);
        }
    };
    for (;;) {
        UChar* target = units;
        // A full buffer leaves a failure code behind, and ICU functions return at once when given
        // one, so it is reset on each turn.
        status = U_ZERO_ERROR;
        // ICU moves `source` forward, so the next call continues where this one stopped. The flush
        // argument is true because the whole page is already here and no bytes will follow.
        ucnv_toUnicode(converter.get(), &target, units + std::size(units), &source, sourceEnd,
                       nullptr, true, &status);
        // Done before the status is looked at, since a full buffer also holds characters that must
        // be kept.
        appendUnits(units, target);
        if (status == U_BUFFER_OVERFLOW_ERROR)
            continue;
        if (U_FAILURE(status))
            throw Error(std::string("ICU cannot read the page's characters: ") +
                        u_errorName(status));
        break;
    }
    // The text ended on a high surrogate, so no partner can come.
    if (pendingHigh != 0)
        AppendUtf8(kReplacement, out);
    return HtmlCharacters::Owned(std::move(out));
}

HtmlCharacters Decode(std::string_view bytes, const WebEncoding& encoding) {
    switch (encoding.decoder) {
    case WebDecoder::Utf8:
        return WellFormedUtf8(bytes);
    case WebDecoder::Windows1252:
        return DecodeSingleBytes(bytes, Windows1252ToUnicode);
    case WebDecoder::UpperHalf:
        // DecodeSingleBytes calls this for bytes from 0x80 up, so the index stays within 0..127.
        // In ISO-8859-16 byte A4 gives index 36, which is U+20AC.
        return DecodeSingleBytes(bytes, [&](unsigned char b) {
            return static_cast<char32_t>(encoding.upperHalf[b - 0x80]);
        });
    case WebDecoder::UserDefined:
        return DecodeSingleBytes(bytes,
                                 [](unsigned char b) { return char32_t{0xF780} + b - 0x80; });
    case WebDecoder::Utf16LE:
        return DecodeUtf16(bytes, TextEncoding::Utf16LE);
    case WebDecoder::Utf16BE:
        return DecodeUtf16(bytes, TextEncoding::Utf16BE);
    case WebDecoder::Icu:
        return DecodeWithIcu(bytes, encoding);
    case WebDecoder::Replacement:
        break;
    }
    throw DocumentError(FormatMessage(
        Translate("DocumentErrors",
                  "is written in the character set %1, which web browsers do not read"),
        {encoding.name}));
}

} // namespace

// The order is one of precedence. A byte order mark beats the header, the header beats a <meta>,
// and that beats an XML declaration. The marks are cut off so that they do not appear in the text.
HtmlCharacters DecodeHtmlBytes(std::string_view bytes, std::string_view headerCharset) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return WellFormedUtf8(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return DecodeUtf16(bytes.substr(2), TextEncoding::Utf16LE);
    if (bytes.starts_with("\xFE\xFF"))
        return DecodeUtf16(bytes.substr(2), TextEncoding::Utf16BE);
    // An empty or unknown charset gives null and the page's own declaration is tried, so a
    // misspelt header does not stop the page from being read.
    const WebEncoding* encoding = detail::WebEncodingOfLabel(headerCharset);
    if (encoding == nullptr)
        encoding = detail::DeclaredMetaEncoding(bytes);
    if (encoding == nullptr)
        encoding = detail::XmlDeclaredEncoding(bytes);
    if (encoding != nullptr)
        return Decode(bytes, *encoding);
    // Nothing declared: read as a plain text file would be.
    TextLayoutScanner scanner;
    scanner.feed(bytes);
    const TextLayout layout = scanner.layout();
    // The layout's begin and end mark the part that is text, and that slice is passed on as it is.
    // For other encodings DecodeText gets all the bytes, not the slice.
    if (layout.encoding == TextEncoding::Utf8)
        return HtmlCharacters::Borrowed(bytes.substr(layout.begin, layout.end - layout.begin));
    return HtmlCharacters::Owned(DecodeText(bytes));
}

} // namespace lexiquant
