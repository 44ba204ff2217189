// Decoding a file's bytes into text: DecodeText and the block-wise scanner and decoder that the
// counter uses (copying, or for UTF-8 in place) must agree for any block sizes, and the text must
// be well-formed UTF-8 that keeps every byte of the text (only the odd last byte of UTF-16 may
// go).
#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/text_decoding.h"

using namespace lexiquant;

namespace {

bool IsUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

void CheckLayout(std::string_view bytes, const TextLayout& layout, const std::string& text) {
    FUZZ_CHECK(layout.begin <= layout.end && layout.end <= bytes.size());
    std::string_view body = bytes.substr(layout.begin, layout.end - layout.begin);
    if (IsUtf16(layout.encoding)) {
        FUZZ_CHECK(layout.begin == 2);
        FUZZ_CHECK(body.size() % 2 == 0);
        for (std::size_t i = 0; i < body.size(); i += 2)
            FUZZ_CHECK(body[i] != 0 || body[i + 1] != 0);
        std::string_view after = bytes.substr(layout.end);
        FUZZ_CHECK(after.size() < 2 || (after[0] == 0 && after[1] == 0));
        FUZZ_CHECK(fuzz::CharacterCount(text) <= body.size() / 2);
        return;
    }
    FUZZ_CHECK(layout.begin == 0 || layout.begin == 3);
    FUZZ_CHECK(layout.end == bytes.size() || bytes[layout.end] == 0);
    FUZZ_CHECK(std::memchr(body.data(), 0, body.size()) == nullptr);
    if (layout.encoding == TextEncoding::Utf8) {
        FUZZ_CHECK(fuzz::IsValidUtf8(body));
        FUZZ_CHECK(text == body);
    } else {
        FUZZ_CHECK(!fuzz::IsValidUtf8(body));
        FUZZ_CHECK(fuzz::CharacterCount(text) == body.size()); // no byte dropped or merged
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::uint64_t seed = provider.ConsumeIntegral<std::uint64_t>();
    const std::string bytes = provider.ConsumeRemainingBytesAsString();

    const std::string text = DecodeText(bytes);
    FUZZ_CHECK(fuzz::IsValidUtf8(text));
    FUZZ_CHECK(!fuzz::Contains(text, '\0'));

    TextLayoutScanner whole;
    whole.feed(bytes);
    const TextLayout layout = whole.layout();
    CheckLayout(bytes, layout, text);

    // First pass in blocks, stopping once the end of the text is known, as the counter does.
    fuzz::PieceSizes sizes(seed);
    TextLayoutScanner scanner;
    std::string_view rest = bytes;
    while (!scanner.complete() && !rest.empty()) {
        std::size_t n = std::min(sizes.next(), rest.size());
        scanner.feed(rest.substr(0, n));
        rest.remove_prefix(n);
    }
    const TextLayout blockLayout = scanner.layout();
    FUZZ_CHECK(blockLayout.encoding == layout.encoding);
    FUZZ_CHECK(blockLayout.begin == layout.begin);
    FUZZ_CHECK(blockLayout.end == layout.end);

    // Second pass in blocks of other sizes; every piece handed on holds whole characters.
    TextDecoder decoder(layout.encoding);
    std::string joined;
    std::string piece;
    rest = std::string_view(bytes).substr(layout.begin, layout.end - layout.begin);
    while (!rest.empty()) {
        std::size_t n = std::min(sizes.next(), rest.size());
        piece.clear();
        decoder.decode(rest.substr(0, n), piece);
        FUZZ_CHECK(fuzz::IsValidUtf8(piece));
        joined += piece;
        rest.remove_prefix(n);
    }
    piece.clear();
    decoder.finish(piece);
    FUZZ_CHECK(fuzz::IsValidUtf8(piece));
    joined += piece;
    FUZZ_CHECK(joined == text);

    // UTF-8 blocks handed on where they were read, a cut character put back together in the
    // free bytes before the next block: the same pieces of whole characters.
    if (layout.encoding == TextEncoding::Utf8) {
        TextDecoder inPlace(layout.encoding);
        std::string block;
        joined.clear();
        rest = std::string_view(bytes).substr(layout.begin, layout.end - layout.begin);
        while (!rest.empty()) {
            std::size_t n = std::min(sizes.next(), rest.size());
            block.assign(TextDecoder::kUtf8Headroom, '\0');
            block.append(rest.substr(0, n));
            const std::string_view whole =
                inPlace.decodeUtf8InPlace(block.data() + TextDecoder::kUtf8Headroom, n);
            FUZZ_CHECK(fuzz::IsValidUtf8(whole));
            joined += whole;
            rest.remove_prefix(n);
        }
        piece.clear();
        inPlace.finish(piece); // a character completed by the last block's bytes alone
        FUZZ_CHECK(fuzz::IsValidUtf8(piece));
        joined += piece;
        FUZZ_CHECK(joined == text);
    }
    return 0;
}
