// The WHATWG encoding standard's character sets and their labels, with the ICU converter that
// reads each. GBK is read as gb18030, Big5 as Big5-HKSCS, EUC-KR as windows-949 and Shift_JIS as
// windows-31j, as the standard's decoders do.
#include "analysis/documents/html_charset_labels.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

namespace lexiquant::detail {

namespace {

using D = WebDecoder;

// ICU as Debian builds it has no ISO-8859-16.
constexpr char16_t kIso885916[128] = {
    0x0080, 0x0081, 0x0082, 0x0083, 0x0084, 0x0085, 0x0086, 0x0087, 0x0088, 0x0089, 0x008A, 0x008B,
    0x008C, 0x008D, 0x008E, 0x008F, 0x0090, 0x0091, 0x0092, 0x0093, 0x0094, 0x0095, 0x0096, 0x0097,
    0x0098, 0x0099, 0x009A, 0x009B, 0x009C, 0x009D, 0x009E, 0x009F, 0x00A0, 0x0104, 0x0105, 0x0141,
    0x20AC, 0x201E, 0x0160, 0x00A7, 0x0161, 0x00A9, 0x0218, 0x00AB, 0x0179, 0x00AD, 0x017A, 0x017B,
    0x00B0, 0x00B1, 0x010C, 0x0142, 0x017D, 0x201D, 0x00B6, 0x00B7, 0x017E, 0x010D, 0x0219, 0x00BB,
    0x0152, 0x0153, 0x0178, 0x017C, 0x00C0, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0106, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x0110, 0x0143, 0x00D2, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x015A, 0x0170, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0118, 0x021A, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x0107, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x0111, 0x0144, 0x00F2, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x015B,
    0x0171, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0119, 0x021B, 0x00FF};

// The name is the key by which the label groups below find their entry, so it must be unique here
// and spelled as they spell it, letter case included. An entry for D::Icu needs a converter name,
// which DecodeWithIcu passes to ucnv_open, and one for D::UpperHalf needs its 128-character table.
// Lookups hand out pointers into this array, which stay valid for the life of the program. The
// order of the entries has no effect on lookups.
constexpr WebEncoding kEncodings[] = {
    {"UTF-8", D::Utf8, nullptr},
    {"IBM866", D::Icu, "IBM866"},
    {"ISO-8859-2", D::Icu, "ISO-8859-2"},
    {"ISO-8859-3", D::Icu, "ISO-8859-3"},
    {"ISO-8859-4", D::Icu, "ISO-8859-4"},
    {"ISO-8859-5", D::Icu, "ISO-8859-5"},
    {"ISO-8859-6", D::Icu, "ISO-8859-6"},
    {"ISO-8859-7", D::Icu, "ISO-8859-7"},
    {"ISO-8859-8", D::Icu, "ISO-8859-8"},
    {"ISO-8859-8-I", D::Icu, "ISO-8859-8"},
    {"ISO-8859-10", D::Icu, "ISO-8859-10"},
    {"ISO-8859-13", D::Icu, "ISO-8859-13"},
    {"ISO-8859-14", D::Icu, "ISO-8859-14"},
    {"ISO-8859-15", D::Icu, "ISO-8859-15"},
    {"ISO-8859-16", D::UpperHalf, nullptr, kIso885916},
    {"KOI8-R", D::Icu, "KOI8-R"},
    {"KOI8-U", D::Icu, "KOI8-U"},
    {"macintosh", D::Icu, "macintosh"},
    {"windows-874", D::Icu, "windows-874"},
    {"windows-1250", D::Icu, "windows-1250"},
    {"windows-1251", D::Icu, "windows-1251"},
    {"windows-1252", D::Windows1252, nullptr},
    {"windows-1253", D::Icu, "windows-1253"},
    {"windows-1254", D::Icu, "windows-1254"},
    {"windows-1255", D::Icu, "windows-1255"},
    {"windows-1256", D::Icu, "windows-1256"},
    {"windows-1257", D::Icu, "windows-1257"},
    {"windows-1258", D::Icu, "windows-1258"},
    {"x-mac-cyrillic", D::Icu, "x-mac-cyrillic"},
    {"GBK", D::Icu, "GB18030"},
    {"gb18030", D::Icu, "GB18030"},
    {"Big5", D::Icu, "Big5-HKSCS"},
    {"EUC-JP", D::Icu, "EUC-JP"},
    {"ISO-2022-JP", D::Icu, "ISO-2022-JP"},
    {"Shift_JIS", D::Icu, "windows-31j"},
    {"EUC-KR", D::Icu, "windows-949"},
    {"replacement", D::Replacement, nullptr},
    {"UTF-16BE", D::Utf16BE, nullptr},
    {"UTF-16LE", D::Utf16LE, nullptr},
    {"x-user-defined", D::UserDefined, nullptr},
};

// A linear search is enough, since SortedLabels calls this while kLabels is being built as a
// constant. The comparison is exact: "Big5" finds its entry and "big5" does not. A null result
// would be stored beside the label, and WebEncodingOfLabel would then answer for it as for an
// unknown name.
constexpr const WebEncoding* Named(std::string_view name) {
    for (const WebEncoding& encoding : kEncodings)
        if (encoding.name == name)
            return &encoding;
    return nullptr;
}

// One accepted spelling and the set it leads to. Several labels may share a set, but a label must
// occur once, because the search looks at a single entry.
struct Label {
    std::string_view label;
    const WebEncoding* encoding;
};

// Appends one group of labels to `table` and moves `count` on, so it works only where both are in
// scope. The outer braces give each use its own `labels` array, which lets the macro be repeated
// in one function. The labels must be written in lower case: the lookup lowers what it is given,
// not what is stored here.
#define LABELS(name, ...)                                                                          \
    {                                                                                              \
        std::string_view labels[] = {__VA_ARGS__};                                                 \
        for (const std::string_view label : labels)                                                \
            table[count++] = {label, Named(name)};                                                 \
    }

// Adding or removing a label means changing this number too. With fewer labels the check at the
// end of SortedLabels is hit, with more the table is written past its end; either one stops the
// constant evaluation, and so the build.
constexpr std::size_t kLabelCount = 228;

// Fills the table group by group, in whatever order the groups are written, and sorts it once at
// the end for the binary search in WebEncodingOfLabel.
constexpr std::array<Label, kLabelCount> SortedLabels() {
    std::array<Label, kLabelCount> table{};
    std::size_t count = 0;
    LABELS("UTF-8", "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8",
           "x-unicode20utf8");
    LABELS("IBM866", "866", "cp866", "csibm866", "ibm866");
    LABELS("ISO-8859-2", "csisolatin2", "iso-8859-2", "iso-ir-101", "iso8859-2", "iso88592",
           "iso_8859-2", "iso_8859-2:1987", "l2", "latin2");
    LABELS("ISO-8859-3", "csisolatin3", "iso-8859-3", "iso-ir-109", "iso8859-3", "iso88593",
           "iso_8859-3", "iso_8859-3:1988", "l3", "latin3");
    LABELS("ISO-8859-4", "csisolatin4", "iso-8859-4", "iso-ir-110", "iso8859-4", "iso88594",
           "iso_8859-4", "iso_8859-4:1988", "l4", "latin4");
    LABELS("ISO-8859-5", "csisolatincyrillic", "cyrillic", "iso-8859-5", "iso-ir-144", "iso8859-5",
           "iso88595", "iso_8859-5", "iso_8859-5:1988");
    LABELS("ISO-8859-6", "arabic", "asmo-708", "csiso88596e", "csiso88596i", "csisolatinarabic",
           "ecma-114", "iso-8859-6", "iso-8859-6-e", "iso-8859-6-i", "iso-ir-127", "iso8859-6",
           "iso88596", "iso_8859-6", "iso_8859-6:1987");
    LABELS("ISO-8859-7", "csisolatingreek", "ecma-118", "elot_928", "greek", "greek8", "iso-8859-7",
           "iso-ir-126", "iso8859-7", "iso88597", "iso_8859-7", "iso_8859-7:1987", "sun_eu_greek");
    LABELS("ISO-8859-8", "csiso88598e", "csisolatinhebrew", "hebrew", "iso-8859-8", "iso-8859-8-e",
           "iso-ir-138", "iso8859-8", "iso88598", "iso_8859-8", "iso_8859-8:1988", "visual");
    // The labels for Hebrew in visual and in logical order lead to separate entries that share one
    // ICU converter, so the decoded characters are the same and just the entry's name differs.
    LABELS("ISO-8859-8-I", "csiso88598i", "iso-8859-8-i", "logical");
    LABELS("ISO-8859-10", "csisolatin6", "iso-8859-10", "iso-ir-157", "iso8859-10", "iso885910",
           "l6", "latin6");
    LABELS("ISO-8859-13", "iso-8859-13", "iso8859-13", "iso885913");
    LABELS("ISO-8859-14", "iso-8859-14", "iso8859-14", "iso885914");
    LABELS("ISO-8859-15", "csisolatin9", "iso-8859-15", "iso8859-15", "iso885915", "iso_8859-15",
           "l9");
    LABELS("ISO-8859-16", "iso-8859-16");
    LABELS("KOI8-R", "cskoi8r", "koi", "koi8", "koi8-r", "koi8_r");
    LABELS("KOI8-U", "koi8-ru", "koi8-u");
    LABELS("macintosh", "csmacintosh", "mac", "macintosh", "x-mac-roman");
    // The labels of ISO-8859-11 and TIS-620 have no set of their own and are read as windows-874.
    LABELS("windows-874", "dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620",
           "windows-874");
    LABELS("windows-1250", "cp1250", "windows-1250", "x-cp1250");
    LABELS("windows-1251", "cp1251", "windows-1251", "x-cp1251");
    // Pages labelled ASCII or ISO-8859-1 are read as the larger windows-1252. Byte 0x80, a control
    // character in ISO-8859-1, is the euro sign there.
    LABELS("windows-1252", "ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819",
           "iso-8859-1", "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987",
           "l1", "latin1", "us-ascii", "windows-1252", "x-cp1252");
    LABELS("windows-1253", "cp1253", "windows-1253", "x-cp1253");
    LABELS("windows-1254", "cp1254", "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9",
           "iso88599", "iso_8859-9", "iso_8859-9:1989", "l5", "latin5", "windows-1254", "x-cp1254");
    LABELS("windows-1255", "cp1255", "windows-1255", "x-cp1255");
    LABELS("windows-1256", "cp1256", "windows-1256", "x-cp1256");
    LABELS("windows-1257", "cp1257", "windows-1257", "x-cp1257");
    LABELS("windows-1258", "cp1258", "windows-1258", "x-cp1258");
    LABELS("x-mac-cyrillic", "x-mac-cyrillic", "x-mac-ukrainian");
    LABELS("GBK", "chinese", "csgb2312", "csiso58gb231280", "gb2312", "gb_2312", "gb_2312-80",
           "gbk", "iso-ir-58", "x-gbk");
    LABELS("gb18030", "gb18030");
    LABELS("Big5", "big5", "big5-hkscs", "cn-big5", "csbig5", "x-x-big5");
    LABELS("EUC-JP", "cseucpkdfmtjapanese", "euc-jp", "x-euc-jp");
    LABELS("ISO-2022-JP", "csiso2022jp", "iso-2022-jp");
    LABELS("Shift_JIS", "csshiftjis", "ms932", "ms_kanji", "shift-jis", "shift_jis", "sjis",
           "windows-31j", "x-sjis");
    LABELS("EUC-KR", "cseuckr", "csksc56011987", "euc-kr", "iso-ir-149", "korean", "ks_c_5601-1987",
           "ks_c_5601-1989", "ksc5601", "ksc_5601", "windows-949");
    // These labels are known on purpose. A page that declares "hz-gb-2312" gets this entry, and
    // Decode then refuses it with an error; without the entry the page would count as undeclared
    // and be read by guesswork.
    LABELS("replacement", "csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext",
           "iso-2022-kr", "replacement");
    LABELS("UTF-16BE", "unicodefffe", "utf-16be");
    // A bare "utf-16" or "unicode", which says nothing of byte order, means little-endian.
    LABELS("UTF-16LE", "csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "utf-16",
           "utf-16le");
    LABELS("x-user-defined", "x-user-defined");
    // A throw cannot be part of a constant expression, so reaching it while kLabels is built is a
    // compile error and not an exception at run time.
    if (count != kLabelCount)
        throw "kLabelCount must be the number of labels";
    // Plain byte order, which the comparison in WebEncodingOfLabel must share. Since '-' is 0x2D,
    // '8' is 0x38 and '_' is 0x5F, "iso-8859-2" comes before "iso8859-2", and that before
    // "iso_8859-2".
    std::sort(table.begin(), table.end(),
              [](const Label& a, const Label& b) { return a.label < b.label; });
    return table;
}

#undef LABELS

constexpr std::array<Label, kLabelCount> kLabels = SortedLabels();

// The vertical tab is not in this set, which is the same five bytes that IsBlankByte accepts in
// the page scanner.
bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

} // namespace

// Trims, lowers and then searches, so " Latin1\n" becomes "latin1" and gives windows-1252. Blanks
// inside a label are kept, so "utf 8" is unknown. An empty label, or one made of blanks alone,
// gives null, which callers take as nothing declared.
const WebEncoding* WebEncodingOfLabel(std::string_view label) noexcept {
    while (!label.empty() && IsAsciiBlank(label.front()))
        label.remove_prefix(1);
    while (!label.empty() && IsAsciiBlank(label.back()))
        label.remove_suffix(1);
    // The longest label has 19 letters.
    if (label.empty() || label.size() > 24)
        return nullptr;
    // `label` is a view of the caller's bytes, so the lowering needs a copy. The length check
    // above keeps that copy short whatever the page contains; a new label of more than 24
    // characters would need that bound raised.
    std::string lower(label);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // lower_bound gives the first entry not below the name, which may be a different label. For
    // "latin7" it stops at "logical", so the equality test that follows is what turns an unknown
    // name into null.
    const auto found = std::lower_bound(
        kLabels.begin(), kLabels.end(), std::string_view(lower),
        [](const Label& entry, std::string_view name) { return entry.label < name; });
    return found != kLabels.end() && found->label == lower ? found->encoding : nullptr;
}

// The range runs over the character sets and not their labels, so two sets that share a converter,
// such as GBK and gb18030, both appear in it.
const WebEncoding* WebEncodingsBegin() noexcept {
    return std::begin(kEncodings);
}
const WebEncoding* WebEncodingsEnd() noexcept {
    return std::end(kEncodings);
}

} // namespace lexiquant::detail
