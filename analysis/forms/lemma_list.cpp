// Lemma lists: the lines "headword -> form, form, ..." of a text, and the file they are read from.
#include "analysis/forms/lemma_list.h"

#include <unicode/uchar.h>

#include <optional>

#include "platform/char_class.h"
#include "platform/file_reader.h"
#include "platform/messages.h"
#include "platform/text_decoding.h"

namespace lexiquant {

namespace {

[[noreturn]] void FailAtLine(const std::string& fileName, std::size_t line,
                             const std::string& fault) {
    throw LemmaListError(
        FormatMessage(Translate("FormErrors", "Cannot read the lemma list \"%1\". Line %2: %3"),
                      {fileName, std::to_string(line), fault}));
}

bool IsBlankCharacter(detail::Utf8Char c) {
    return c.codePoint <= 0x10FFFF && u_isUWhiteSpace(static_cast<UChar32>(c.codePoint));
}

/// The white space character that starts `text` at `i`: its length, or 0 when there is none.
std::size_t BlankAt(std::string_view text, std::size_t i) {
    const detail::Utf8Char c = detail::DecodeUtf8(
        reinterpret_cast<const unsigned char*>(text.data()) + i, text.size() - i);
    return IsBlankCharacter(c) ? c.length : 0;
}

/// The white space character that ends `text` before `end`: its length, or 0 when there is none.
std::size_t BlankBefore(std::string_view text, std::size_t end) {
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return BlankAt(text.substr(0, end), start) == end - start ? end - start : 0;
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t blank = BlankAt(text, begin);
        if (blank == 0)
            break;
        begin += blank;
    }
    std::size_t end = text.size();
    while (end > begin) {
        const std::size_t blank = BlankBefore(text, end);
        if (blank == 0)
            break;
        end -= blank;
    }
    return text.substr(begin, end - begin);
}

bool HasBlank(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (BlankAt(text, i) != 0)
            return true;
    }
    return false;
}

/// "64 MiB", or a number of bytes that is no whole number of MiB.
std::string SizeText(std::uint64_t bytes) {
    if (bytes % (std::uint64_t{1} << 20) == 0)
        return FormatMessage(Translate("FormErrors", "%1 MiB"), {std::to_string(bytes >> 20)});
    return FormatMessage(Translate("FormErrors", "%1 bytes"), {std::to_string(bytes)});
}

constexpr std::string_view kArrow = "->";

/// One line of the list (without its line break): an entry, or nothing for a blank line or a
/// comment. Throws LemmaListError for a line that is neither.
std::optional<LemmaEntry> ParseLine(std::string_view line, std::size_t lineNumber,
                                    const std::string& fileName) {
    const std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#')
        return std::nullopt;
    const std::size_t arrow = content.find(kArrow);
    if (arrow == std::string_view::npos)
        FailAtLine(fileName, lineNumber, Translate("FormErrors", "no \"->\"."));
    if (content.find(kArrow, arrow + kArrow.size()) != std::string_view::npos)
        FailAtLine(fileName, lineNumber, Translate("FormErrors", "more than one \"->\"."));

    LemmaEntry entry;
    const std::string_view headword = Trim(content.substr(0, arrow));
    if (headword.empty())
        FailAtLine(fileName, lineNumber, Translate("FormErrors", "no headword."));
    // A headword is one word; a list of them is the wrong way round.
    if (headword.find(',') != std::string_view::npos || HasBlank(headword))
        FailAtLine(fileName, lineNumber, Translate("FormErrors", "more than one headword."));
    entry.headword = headword;

    std::string_view rest = content.substr(arrow + kArrow.size());
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view form = Trim(rest.substr(0, comma));
        // An empty place between commas (or after the last) is no form, and no fault.
        if (!form.empty()) {
            if (HasBlank(form))
                FailAtLine(fileName, lineNumber,
                           Translate("FormErrors",
                                     "a form has a blank inside (forms are separated by commas)."));
            entry.forms.emplace_back(form);
        }
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    if (entry.forms.empty())
        FailAtLine(fileName, lineNumber, Translate("FormErrors", "no forms."));
    return entry;
}

} // namespace

std::string LemmaListHash(std::string_view bytes) {
    // FNV-1a, 64 bits: it tells lists apart; nobody gains by making two lists collide.
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3u;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        hex[static_cast<std::size_t>(i)] = kDigits[hash & 0xf];
    return hex;
}

LemmaList LemmaList::Parse(std::string_view text, const std::string& fileName) {
    LemmaList list;
    list.fileName_ = fileName;
    list.hash_ = LemmaListHash(text);
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t lineEnd = text.find_first_of("\r\n");
        std::optional<LemmaEntry> entry = ParseLine(text.substr(0, lineEnd), lineNumber, fileName);
        if (entry)
            list.entries_.push_back(std::move(*entry));
        if (lineEnd == std::string_view::npos)
            break;
        const bool crLf =
            text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n';
        text.remove_prefix(lineEnd + (crLf ? 2 : 1));
    }
    return list;
}

LemmaList LemmaList::Read(const std::string& fileName) {
    return Read(fileName, kMaxLemmaListBytes);
}

LemmaList LemmaList::Read(const std::string& fileName, std::uint64_t maxBytes) {
    InputFile file(fileName, FifoOpen::WaitForWriter);
    // Read as ReadText reads a filter list: up to where the text ends, so that bytes after a zero
    // byte (or an endless device) are never held; and no further than the limit.
    TextLayoutScanner scanner;
    std::string bytes;
    std::size_t used = 0;
    bytes.resize(std::size_t{1} << 16);
    while (!scanner.complete() && used <= maxBytes) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const std::size_t got = file.read(bytes.data() + used, bytes.size() - used);
        if (got == 0)
            break;
        scanner.feed(std::string_view(bytes.data() + used, got));
        used += got;
    }
    bytes.resize(used);
    const std::uint64_t textEnd = scanner.complete() ? scanner.layout().end : used;
    if (textEnd > maxBytes) {
        throw LemmaListError(FormatMessage(
            Translate("FormErrors", "Cannot read the lemma list \"%1\". It is larger than %2."),
            {fileName, SizeText(maxBytes)}));
    }
    LemmaList list = Parse(DecodeText(bytes), fileName);
    // The bytes of the text itself, with its byte-order mark: what follows a zero byte is not
    // read the same way each time from a pipe.
    list.hash_ = LemmaListHash(std::string_view(bytes).substr(0, textEnd));
    return list;
}

} // namespace lexiquant
