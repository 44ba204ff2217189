// Reading a lemma list: a fault names a line of the text and nothing else is refused; the entries
// hold no blank, comma, "->" or line break, and written out again read back the same; the file
// reads as its decoded text parses; and the form grouper puts each listed word in its headword's
// group, with stems or without.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "analysis/forms/form_groups.h"
#include "analysis/forms/lemma_list.h"
#include "fuzz/fuzz_support.h"
#include "platform/collation.h"
#include "platform/text_decoding.h"

using namespace lexiquant;

namespace {

const std::string kName = "fuzz.txt";

/// A file in memory that LemmaList::Read can open by name.
const std::string& MemoryFilePath(int& fd) {
    static int file = ::memfd_create("lexiquant-lemmas", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(file);
    if (file < 0)
        std::abort();
    fd = file;
    return path;
}

std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

bool HoldsSeparator(std::string_view word) {
    return word.empty() || word.find_first_of(" \t\r\n,") != std::string_view::npos ||
           word.find("->") != std::string_view::npos;
}

std::string WrittenOut(const LemmaList& list) {
    std::string text;
    for (const LemmaEntry& entry : list.entries()) {
        text += entry.headword + " -> ";
        for (std::size_t i = 0; i < entry.forms.size(); ++i)
            text += (i ? ", " : "") + entry.forms[i];
        text += "\r\n";
    }
    return text;
}

bool SameEntries(const LemmaList& a, const LemmaList& b) {
    if (a.entries().size() != b.entries().size())
        return false;
    for (std::size_t i = 0; i < a.entries().size(); ++i) {
        if (a.entries()[i].headword != b.entries()[i].headword ||
            a.entries()[i].forms != b.entries()[i].forms)
            return false;
    }
    return true;
}

/// The parse of `text`, or nothing when it has a bad line, whose fault is checked here.
std::optional<LemmaList> Parsed(std::string_view text) {
    try {
        return LemmaList::Parse(text, kName);
    } catch (const LemmaListError& error) {
        const std::string message = error.what();
        const std::string prefix = "Cannot read the lemma list \"" + kName + "\". Line ";
        FUZZ_CHECK(message.rfind(prefix, 0) == 0);
        const std::size_t line = std::strtoull(message.c_str() + prefix.size(), nullptr, 10);
        FUZZ_CHECK(line >= 1 && line <= LineCount(text));
        return std::nullopt;
    }
}

void CheckGroups(const LemmaList& list, bool stems, bool kept) {
    static const WordCollator collator("");
    WordForms forms;
    forms.lemmas = std::make_shared<LemmaList>(list);
    forms.keepApostrophesHyphens = kept;
    if (stems)
        forms.stemLanguage = "english";
    const FormGrouper grouper(forms, collator);
    for (const LemmaEntry& entry : list.entries()) {
        const std::optional<std::string> headword = grouper.headword(entry.headword);
        FUZZ_CHECK(headword.has_value());
        FUZZ_CHECK(grouper.groupKey(entry.headword) == grouper.groupKey(*headword));
        for (const std::string& form : entry.forms) {
            const std::optional<std::string> formsHeadword = grouper.headword(form);
            FUZZ_CHECK(formsHeadword.has_value());
            FUZZ_CHECK(grouper.groupKey(form) == grouper.groupKey(*formsHeadword));
            // A word of no list is grouped too, by its stem or as written.
            const std::string other = form + "zq";
            if (!grouper.headword(other))
                FUZZ_CHECK(!grouper.groupKey(other).empty());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the grouper's choices; the rest is the file.
    const bool stems = data[0] & 1;
    const bool kept = data[0] & 2;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string text = DecodeText(bytes);
    const std::optional<LemmaList> list = Parsed(text);
    // The raw bytes, as they may be anything, parse or fail the same way with no crash.
    Parsed(bytes);

    int fd = -1;
    const std::string& path = MemoryFilePath(fd);
    FUZZ_CHECK(::ftruncate(fd, 0) == 0);
    FUZZ_CHECK(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
    try {
        const LemmaList read = LemmaList::Read(path);
        FUZZ_CHECK(list && SameEntries(read, *list));
        FUZZ_CHECK(read.hash().size() == 16);
    } catch (const LemmaListError&) {
        FUZZ_CHECK(!list);
    }
    if (!list)
        return 0;

    for (const LemmaEntry& entry : list->entries()) {
        FUZZ_CHECK(!HoldsSeparator(entry.headword) && !entry.forms.empty());
        for (const std::string& form : entry.forms)
            FUZZ_CHECK(!HoldsSeparator(form));
    }
    const std::optional<LemmaList> again = Parsed(WrittenOut(*list));
    FUZZ_CHECK(again && SameEntries(*again, *list));
    CheckGroups(*list, stems, kept);
    return 0;
}
