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

namespace detail {

namespace {

/// The prescan looks at no more than this many bytes, as browsers do.
constexpr std::size_t kPrescanBytes = 1024;

bool IsBlankByte(unsigned char c) {
    return c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0x20;
}
bool IsAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool StartsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view lowerPrefix) {
    if (text.size() - at < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i)
        if (LowerAscii(text[at + i]) != lowerPrefix[i])
            return false;
    return true;
}

const WebEncoding* AsDeclaredInPage(const WebEncoding* encoding) {
    if (encoding == nullptr)
        return nullptr;
    // A page that its own ASCII bytes declare UTF-16 cannot be UTF-16.
    if (encoding->decoder == WebDecoder::Utf16LE || encoding->decoder == WebDecoder::Utf16BE)
        return WebEncodingOfLabel("utf-8");
    if (encoding->decoder == WebDecoder::UserDefined)
        return WebEncodingOfLabel("windows-1252");
    return encoding;
}

/// The HTML standard's prescan of a byte stream, over the first kPrescanBytes bytes.
class Prescan {
public:
    explicit Prescan(std::string_view bytes) : bytes_(bytes.substr(0, kPrescanBytes)) {}

    const WebEncoding* run() {
        while (at_ < bytes_.size()) {
            if (StartsWithIgnoringCase(bytes_, at_, "<!--")) {
                const std::size_t end = bytes_.find("-->", at_ + 2);
                if (end == std::string_view::npos)
                    return nullptr;
                at_ = end + 3;
                continue;
            }
            if (StartsWithIgnoringCase(bytes_, at_, "<meta") && at_ + 5 < bytes_.size() &&
                (IsBlankByte(byte(at_ + 5)) || byte(at_ + 5) == '/')) {
                at_ += 5;
                if (const WebEncoding* found = meta())
                    return found;
                continue;
            }
            if (byte(at_) == '<' && at_ + 1 < bytes_.size() &&
                (IsAsciiLetter(byte(at_ + 1)) || (byte(at_ + 1) == '/' && at_ + 2 < bytes_.size() &&
                                                  IsAsciiLetter(byte(at_ + 2))))) {
                // A tag: its name, then its attributes, which may hold a '>' in quotes.
                while (at_ < bytes_.size() && !IsBlankByte(byte(at_)) && byte(at_) != '>')
                    ++at_;
                Attribute ignored;
                while (attribute(ignored)) {
                }
                ++at_;
                continue;
            }
            if (byte(at_) == '<' && at_ + 1 < bytes_.size() &&
                (byte(at_ + 1) == '!' || byte(at_ + 1) == '/' || byte(at_ + 1) == '?')) {
                const std::size_t end = bytes_.find('>', at_ + 2);
                if (end == std::string_view::npos)
                    return nullptr;
                at_ = end + 1;
                continue;
            }
            ++at_;
        }
        return nullptr;
    }

private:
    struct Attribute {
        std::string name, value;
    };

    unsigned char byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    /// A <meta> element's attributes, from after its name; what it declares, if anything.
    const WebEncoding* meta() {
        std::vector<std::string> seen;
        bool gotPragma = false;
        enum class NeedPragma { Unknown, Yes, No } needPragma = NeedPragma::Unknown;
        const WebEncoding* charset = nullptr;
        Attribute attr;
        while (attribute(attr)) {
            if (std::find(seen.begin(), seen.end(), attr.name) != seen.end())
                continue;
            seen.push_back(attr.name);
            if (attr.name == "http-equiv") {
                if (attr.value == "content-type")
                    gotPragma = true;
            } else if (attr.name == "content") {
                if (charset == nullptr) {
                    if (const WebEncoding* declared = CharsetOfContent(attr.value)) {
                        charset = declared;
                        needPragma = NeedPragma::Yes;
                    }
                }
            } else if (attr.name == "charset") {
                charset = WebEncodingOfLabel(attr.value);
                needPragma = NeedPragma::No;
            }
        }
        if (needPragma == NeedPragma::Unknown || (needPragma == NeedPragma::Yes && !gotPragma))
            return nullptr;
        return AsDeclaredInPage(charset);
    }

    /// The standard's "get an attribute": false when the tag ends (or the bytes do) first.
    bool attribute(Attribute& attr) {
        attr.name.clear();
        attr.value.clear();
        while (at_ < bytes_.size() && (IsBlankByte(byte(at_)) || byte(at_) == '/'))
            ++at_;
        if (at_ >= bytes_.size() || byte(at_) == '>')
            return false;
        // The name.
        for (;; ++at_) {
            if (at_ >= bytes_.size())
                return false;
            const char c = bytes_[at_];
            if (c == '=' && !attr.name.empty()) {
                ++at_;
                return value(attr);
            }
            if (IsBlankByte(static_cast<unsigned char>(c)))
                break;
            if (c == '/' || c == '>')
                return true;
            attr.name += LowerAscii(c);
        }
        while (at_ < bytes_.size() && IsBlankByte(byte(at_)))
            ++at_;
        if (at_ >= bytes_.size())
            return false;
        if (byte(at_) != '=')
            return true;
        ++at_;
        return value(attr);
    }

    bool value(Attribute& attr) {
        while (at_ < bytes_.size() && IsBlankByte(byte(at_)))
            ++at_;
        if (at_ >= bytes_.size())
            return false;
        const char first = bytes_[at_];
        if (first == '"' || first == '\'') {
            for (++at_; at_ < bytes_.size(); ++at_) {
                if (bytes_[at_] == first) {
                    ++at_;
                    return true;
                }
                attr.value += LowerAscii(bytes_[at_]);
            }
            return false;
        }
        if (first == '>')
            return true;
        for (; at_ < bytes_.size(); ++at_) {
            if (IsBlankByte(byte(at_)) || byte(at_) == '>')
                return true;
            attr.value += LowerAscii(bytes_[at_]);
        }
        return false;
    }

    /// The standard's "extract a character encoding from a meta element" of a content value.
    static const WebEncoding* CharsetOfContent(std::string_view content) {
        std::size_t at = 0;
        for (;;) {
            at = content.find("charset", at);
            if (at == std::string_view::npos)
                return nullptr;
            at += 7;
            while (at < content.size() && IsBlankByte(static_cast<unsigned char>(content[at])))
                ++at;
            if (at < content.size() && content[at] == '=')
                break;
        }
        ++at;
        while (at < content.size() && IsBlankByte(static_cast<unsigned char>(content[at])))
            ++at;
        if (at >= content.size())
            return nullptr;
        if (content[at] == '"' || content[at] == '\'') {
            const std::size_t end = content.find(content[at], at + 1);
            if (end == std::string_view::npos)
                return nullptr;
            return WebEncodingOfLabel(content.substr(at + 1, end - at - 1));
        }
        std::size_t end = at;
        while (end < content.size() && !IsBlankByte(static_cast<unsigned char>(content[end])) &&
               content[end] != ';')
            ++end;
        return WebEncodingOfLabel(content.substr(at, end - at));
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

/// The encoding that an XML declaration at the very start names: <?xml version="1.0"
/// encoding="ISO-8859-1"?>.
const WebEncoding* XmlDeclaredEncoding(std::string_view bytes) {
    if (!bytes.starts_with("<?xml"))
        return nullptr;
    const std::string_view head = bytes.substr(0, std::min(bytes.find("?>"), kPrescanBytes));
    std::size_t at = head.find("encoding");
    if (at == std::string_view::npos)
        return nullptr;
    at += 8;
    while (at < head.size() && IsBlankByte(static_cast<unsigned char>(head[at])))
        ++at;
    if (at >= head.size() || head[at] != '=')
        return nullptr;
    ++at;
    while (at < head.size() && IsBlankByte(static_cast<unsigned char>(head[at])))
        ++at;
    if (at >= head.size() || (head[at] != '"' && head[at] != '\''))
        return nullptr;
    const std::size_t end = head.find(head[at], at + 1);
    if (end == std::string_view::npos)
        return nullptr;
    return AsDeclaredInPage(WebEncodingOfLabel(head.substr(at + 1, end - at - 1)));
}

} // namespace

const WebEncoding* DeclaredMetaEncoding(std::string_view bytes) noexcept {
    try {
        return Prescan(bytes).run();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace detail

namespace {

using detail::WebDecoder;
using detail::WebEncoding;

constexpr char32_t kReplacement = 0xFFFD;

/// Where the longest well-formed UTF-8 prefix of `bytes` ends.
std::size_t WellFormedUtf8Prefix(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        unsigned length = 0;
        unsigned char low = 0x80, high = 0xBF;
        const unsigned char lead = p[i];
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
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
    if (reason > UCNV_IRREGULAR)
        return;
    const UChar replacement = 0xFFFD;
    *error = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
}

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
    ucnv_setToUCallBack(converter.get(), SubstituteReplacement, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        throw Error(std::string("ICU's converter cannot be set up: ") + u_errorName(status));

    std::string out;
    out.reserve(bytes.size() * 2);
    UChar units[1 << 14];
    const char* source = bytes.data();
    const char* const sourceEnd = bytes.data() + bytes.size();
    char16_t pendingHigh = 0; // a high surrogate whose low one comes with the next block
    auto appendUnits = [&](const UChar* begin, const UChar* end) {
        for (const UChar* u = begin; u < end; ++u) {
            const char16_t unit = *u;
            if (pendingHigh != 0) {
                if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    AppendUtf8(0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00), out);
                    pendingHigh = 0;
                    continue;
                }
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
        status = U_ZERO_ERROR;
        ucnv_toUnicode(converter.get(), &target, units + std::size(units), &source, sourceEnd,
                       nullptr, true, &status);
        appendUnits(units, target);
        if (status == U_BUFFER_OVERFLOW_ERROR)
            continue;
        if (U_FAILURE(status))
            throw Error(std::string("ICU cannot read the page's characters: ") +
                        u_errorName(status));
        break;
    }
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

HtmlCharacters DecodeHtmlBytes(std::string_view bytes, std::string_view headerCharset) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return WellFormedUtf8(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE"))
        return DecodeUtf16(bytes.substr(2), TextEncoding::Utf16LE);
    if (bytes.starts_with("\xFE\xFF"))
        return DecodeUtf16(bytes.substr(2), TextEncoding::Utf16BE);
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
    if (layout.encoding == TextEncoding::Utf8)
        return HtmlCharacters::Borrowed(bytes.substr(layout.begin, layout.end - layout.begin));
    return HtmlCharacters::Owned(DecodeText(bytes));
}

} // namespace lexiquant
