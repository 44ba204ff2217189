// The character set that a page declares itself: the HTML standard's prescan of its first bytes
// for a <meta> element, and an XML declaration at its very start.
#include "analysis/documents/html_encoding.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace lexiquant {

namespace detail {

namespace {

/// The prescan looks at no more than this many bytes, as browsers do.
constexpr std::size_t kPrescanBytes = 1024;

// The blanks of HTML: tab, line feed, form feed, carriage return and space.
bool IsBlankByte(unsigned char c) {
    return c == 0x09 || c == 0x0A || c == 0x0C || c == 0x0D || c == 0x20;
}
bool IsAsciiLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// Bytes outside A to Z, including those of 80..FF, pass unchanged, whatever the locale.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// `at` must not be beyond the end of `text`, or the unsigned subtraction would wrap round. The
// prefix must already be in lower case, since only the text is lowered.
bool StartsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view lowerPrefix) {
    if (text.size() - at < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i)
        if (LowerAscii(text[at + i]) != lowerPrefix[i])
            return false;
    return true;
}

// Applied to what the page says of itself, in a <meta> or an XML declaration. The charset of the
// header does not pass through here, so "utf-16le" from there is still read as UTF-16.
const WebEncoding* AsDeclaredInPage(const WebEncoding* encoding) {
    if (encoding == nullptr)
        return nullptr;
    // A page that its own ASCII bytes declare UTF-16 cannot be UTF-16.
    if (encoding->decoder == WebDecoder::Utf16LE || encoding->decoder == WebDecoder::Utf16BE)
        return WebEncodingOfLabel("utf-8");
    // The HTML standard has a <meta> that names x-user-defined read as windows-1252.
    if (encoding->decoder == WebDecoder::UserDefined)
        return WebEncodingOfLabel("windows-1252");
    return encoding;
}

/// The HTML standard's prescan of a byte stream, over the first kPrescanBytes bytes.
class Prescan {
public:
    // Keeps a view, so the page's bytes must outlive the object. Everything beyond the limit is
    // treated as if the page ended there.
    explicit Prescan(std::string_view bytes) : bytes_(bytes.substr(0, kPrescanBytes)) {}

    // Walks the bytes once and returns at the first <meta> that declares a known set. The order of
    // the tests matters: a comment also begins with "<!", and the later test for that would end it
    // at the first '>', so that a <meta> commented out could be taken for a real one.
    const WebEncoding* run() {
        while (at_ < bytes_.size()) {
            if (StartsWithIgnoringCase(bytes_, at_, "<!--")) {
                // The search starts at the opening dashes, so that they may also be the closing
                // ones: in "<!-->" it finds "-->" at offset 2 and the comment ends at offset 5.
                const std::size_t end = bytes_.find("-->", at_ + 2);
                if (end == std::string_view::npos)
                    return nullptr;
                at_ = end + 3;
                continue;
            }
            // The byte after the name is checked so that "<metadata" is not taken for a <meta>. It
            // goes on to the general case for tags below.
            if (StartsWithIgnoringCase(bytes_, at_, "<meta") && at_ + 5 < bytes_.size() &&
                (IsBlankByte(byte(at_ + 5)) || byte(at_ + 5) == '/')) {
                at_ += 5;
                if (const WebEncoding* found = meta())
                    return found;
                // meta() has stopped on the tag's '>' or at the end of the bytes, so the scan
                // resumes from there.
                continue;
            }
            if (byte(at_) == '<' && at_ + 1 < bytes_.size() &&
                (IsAsciiLetter(byte(at_ + 1)) || (byte(at_ + 1) == '/' && at_ + 2 < bytes_.size() &&
                                                  IsAsciiLetter(byte(at_ + 2))))) {
                // A tag: its name, then its attributes, which may hold a '>' in quotes.
                while (at_ < bytes_.size() && !IsBlankByte(byte(at_)) && byte(at_) != '>')
                    ++at_;
                Attribute ignored;
                // Reading the attributes and dropping them keeps quoted text out of the scan: the
                // <meta> in <a title="<meta charset=koi8-r>"> is not seen.
                while (attribute(ignored)) {
                }
                // Steps over the '>' that attribute() leaves in place. If the bytes ended first,
                // this goes one past the end, which the loop's condition allows for.
                ++at_;
                continue;
            }
            if (byte(at_) == '<' && at_ + 1 < bytes_.size() &&
                (byte(at_ + 1) == '!' || byte(at_ + 1) == '/' || byte(at_ + 1) == '?')) {
                // A doctype, a processing instruction or a malformed end tag is skipped up to the
                // first '>', with no regard for quotes.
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
        // Of attributes with the same name the first counts: <meta charset=utf-8 charset=koi8-r>
        // declares UTF-8.
        std::vector<std::string> seen;
        bool gotPragma = false;
        // Unknown means that nothing was declared, Yes that the set came from `content` and holds
        // only beside http-equiv="content-type", and No that `charset` gave it. The verdict waits
        // for the end of the tag because http-equiv may follow `content`.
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
                // `content` does not replace a set already found, whereas `charset` below replaces
                // one that came from `content`.
                if (charset == nullptr) {
                    if (const WebEncoding* declared = CharsetOfContent(attr.value)) {
                        charset = declared;
                        needPragma = NeedPragma::Yes;
                    }
                }
            } else if (attr.name == "charset") {
                // An unknown label stores null here, even over a set that `content` gave before.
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
        // The caller passes the same Attribute on each turn, so the last one's text has to go.
        attr.name.clear();
        attr.value.clear();
        while (at_ < bytes_.size() && (IsBlankByte(byte(at_)) || byte(at_) == '/'))
            ++at_;
        // The '>' is not consumed. Callers rely on finding the position there once this returns
        // false.
        if (at_ >= bytes_.size() || byte(at_) == '>')
            return false;
        // The name.
        for (;; ++at_) {
            if (at_ >= bytes_.size())
                return false;
            const char c = bytes_[at_];
            // A '=' ends the name only when there is one; as the first character it becomes part
            // of the name.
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
        // Without '=' the attribute has an empty value and the next call starts at this byte. So
        // <meta charset utf-8> yields two attributes, "charset" and "utf-8", both without a value.
        if (byte(at_) != '=')
            return true;
        ++at_;
        return value(attr);
    }

    // Values are lowered as they are read. That is why meta() can compare with "content-type" and
    // CharsetOfContent can search for "charset" without regard to case.
    bool value(Attribute& attr) {
        while (at_ < bytes_.size() && IsBlankByte(byte(at_)))
            ++at_;
        if (at_ >= bytes_.size())
            return false;
        const char first = bytes_[at_];
        if (first == '"' || first == '\'') {
            // Only the same kind of quote closes the value; a '>' or the other quote is part of
            // it.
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
            // A '/' does not end an unquoted value, so charset=utf-8/> gives "utf-8/", which is no
            // known label.
            if (IsBlankByte(byte(at_)) || byte(at_) == '>')
                return true;
            attr.value += LowerAscii(bytes_[at_]);
        }
        // The bytes ended within the value, perhaps at the prescan's limit, so what was read may
        // be half a name and is not used.
        return false;
    }

    /// The standard's "extract a character encoding from a meta element" of a content value.
    static const WebEncoding* CharsetOfContent(std::string_view content) {
        std::size_t at = 0;
        // A "charset" without '=' after it is passed over and the search goes on behind it, so
        // "charset; charset=koi8-r" still gives KOI8-R.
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
        // An unquoted name ends at a blank or ';', so "text/html; charset=gb2312; x" looks up
        // "gb2312".
        while (end < content.size() && !IsBlankByte(static_cast<unsigned char>(content[end])) &&
               content[end] != ';')
            ++end;
        return WebEncodingOfLabel(content.substr(at, end - at));
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

} // namespace

// The declaration must begin at the first byte, in lower case and with no blank before it. For
// <?xml version="1.0" encoding="KOI8-R"?> the lookup gets "KOI8-R". Unlike in a <meta>, the quotes
// are required.
const WebEncoding* XmlDeclaredEncoding(std::string_view bytes) {
    if (!bytes.starts_with("<?xml"))
        return nullptr;
    // If "?>" is not found, find gives npos, the largest value, and the minimum is then the
    // prescan's limit.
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

// The scan builds strings and a vector, which may run out of memory. That is reported as nothing
// declared, so no exception leaves this noexcept function.
const WebEncoding* DeclaredMetaEncoding(std::string_view bytes) noexcept {
    try {
        return Prescan(bytes).run();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace detail

} // namespace lexiquant
