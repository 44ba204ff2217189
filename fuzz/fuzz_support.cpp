/*
 * Checks and pieces of input that the fuzz targets share. A failed property ends in a message and
 * an abort. The UTF-8 checks work from the byte patterns themselves, so that the decoder under
 * test is not its own judge, and the reading of single characters rests on them. Piece sizes
 * follow from a seed alone, so the same input cuts its data the same way on each run.
 */
#include "fuzz/fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdio>
#include <cstdlib>

#include "platform/text_decoding.h"

namespace lexiquant::fuzz {

void Fail(const char* file, int line, const char* what) {
    std::fprintf(stderr, "\n%s:%d: property violated: %s\n", file, line, what);
    std::abort();
}

bool IsValidUtf8(std::string_view text) noexcept {
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t c;
        if ((b & 0xE0) == 0xC0) {
            length = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4;
            c = b & 0x07;
        } else {
            return false;
        }
        // Tested before the continuation bytes are read, as a sequence cut off by the end of the
        // text would be read past it.
        if (i + length > n)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (p[i + k] & 0x3F);
        }
        // Smallest code point that needs each length, indexed by length: C0 AF decodes to 0x2F,
        // below 0x80, and is refused as overlong.
        static constexpr std::uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::size_t CharacterCount(std::string_view utf8) noexcept {
    std::size_t count = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::pair<UChar32, std::size_t> CharacterAt(std::string_view text, std::size_t i) noexcept {
    auto b = static_cast<unsigned char>(text[i]);
    // A stray continuation byte also falls through to 4 here; the validation below then turns it
    // away. The caller keeps i below text.size().
    std::size_t length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
    if (i + length > text.size() || !IsValidUtf8(text.substr(i, length)))
        return {-1, 1};
    UChar32 c = 0;
    // This macro checks neither bounds nor form, so it must stay behind the validation above.
    U8_GET_UNSAFE(reinterpret_cast<const std::uint8_t*>(text.data()), i, c);
    return {c, length};
}

bool IsWordCharacter(UChar32 c) noexcept {
    return c >= 0 && (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0;
}

bool Contains(std::string_view text, char byte) noexcept {
    return text.find(byte) != std::string_view::npos;
}

PieceSizes::PieceSizes(std::uint64_t seed) : state_(seed) {
    static constexpr std::size_t kLargest[8] = {1, 2, 3, 5, 8, 33, 200, 5000};
    // The seed's low three bits pick the bound: 5 gives pieces of 1 to 33 bytes.
    largest_ = kLargest[seed & 7];
}

std::size_t PieceSizes::next() noexcept {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The added 1 keeps loops that drop this many bytes per round from standing still.
    return 1 + static_cast<std::size_t>(z % largest_);
}

std::size_t WholeCharacterPiece(std::string_view rest, std::size_t wanted) noexcept {
    std::size_t length = wanted < rest.size() ? wanted : rest.size();
    // With "a", C3 A9, "b" and 2 wanted, rest[2] is A9, so the piece grows to 3 bytes.
    while (length < rest.size() && (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

CountingInput TakeCountingInput(const std::uint8_t* data, std::size_t size) {
    // Static because the returned input keeps a reference to one of them.
    static const WordCollator collators[] = {WordCollator(""), WordCollator("de"),
                                             WordCollator("tr"), WordCollator("da")};
    static constexpr std::string_view separators[] = {".", ",", "\xd9\xab"};
    FuzzedDataProvider provider(data, size);
    const std::uint64_t seed = provider.ConsumeIntegral<std::uint64_t>();
    const std::string filterText = provider.ConsumeRandomLengthString(256);
    std::string bytes = provider.ConsumeRemainingBytesAsString();
    // Decoded before the bytes are moved out below.
    std::string decoded = DecodeText(bytes);
    // Seed 6 picks "tr" (6 % 4 = 2) and "," (6 >> 2 = 1).
    return CountingInput{seed,
                         collators[seed % 4],
                         separators[(seed >> 2) % 3],
                         FilterEntriesOf(DecodeText(filterText)),
                         std::move(bytes),
                         std::move(decoded)};
}

} // namespace lexiquant::fuzz
