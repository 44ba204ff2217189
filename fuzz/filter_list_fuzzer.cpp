// Reading a filter list: the file's text as ReadTextFile gives it equals DecodeText of its bytes,
// its entries are its lines (CR LF, CR and LF each end one; a break at the very end adds none),
// and the list saved with CR LF breaks reads back as the same entries.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "analysis/words/filter_list.h"
#include "fuzz/fuzz_support.h"
#include "platform/file_reader.h"
#include "platform/text_decoding.h"

using namespace lexiquant;

namespace {

/// A file in memory that ReadTextFile can open by name.
const std::string& MemoryFilePath(int& fd) {
    static int file = ::memfd_create("lexiquant-filter", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(file);
    if (file < 0)
        std::abort();
    fd = file;
    return path;
}

std::string ReadThroughFile(std::string_view bytes) {
    int fd = -1;
    const std::string& path = MemoryFilePath(fd);
    FUZZ_CHECK(::ftruncate(fd, 0) == 0);
    FUZZ_CHECK(::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
    return ReadTextFile(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = DecodeText(bytes);
    FUZZ_CHECK(ReadThroughFile(bytes) == text);

    const FilterList entries = FilterEntriesOf(text);
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++breaks;
    }
    bool openLastLine = !text.empty() && text.back() != '\r' && text.back() != '\n';
    FUZZ_CHECK(entries.size() == breaks + (openLastLine ? 1 : 0));

    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FUZZ_CHECK(!fuzz::Contains(entries[i], '\r') && !fuzz::Contains(entries[i], '\n'));
        joined += entries[i];
        if (i + 1 < entries.size() || !openLastLine)
            joined += "\r\n";
    }
    const std::string saved = ToCrLfLineBreaks(text);
    FUZZ_CHECK(saved == joined);
    FUZZ_CHECK(ToCrLfLineBreaks(saved) == saved);
    FUZZ_CHECK(FilterEntriesOf(saved) == entries);
    // The saved file reads back as the same list, unless the text itself starts with U+FEFF,
    // which the next reading takes for a byte-order mark (no word can match that entry).
    if (saved.rfind("\xef\xbb\xbf", 0) != 0)
        FUZZ_CHECK(FilterEntriesOf(ReadThroughFile(saved)) == entries);
    return 0;
}
