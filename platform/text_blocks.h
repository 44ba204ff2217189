// Reading a stretch of a text file's bytes in blocks and decoding them: the one loop behind the
// counter's files and pieces and the editor's loading, so that memory stays flat in a file's
// size and UTF-8 is handed on where it was read, without a copy.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_reader.h"
#include "platform/large_memory.h"
#include "platform/text_decoding.h"

namespace lexiquant {

/// Files are read in blocks of this many bytes.
inline constexpr std::size_t kReadBlockSize = std::size_t{1} << 20;

/// The memory a reader of blocks keeps from block to block (and from stretch to stretch): fresh
/// memory for every block would cost its page faults every time.
struct TextBlockBuffers {
    /// A few free bytes before each block, where a UTF-8 character cut by the block before is
    /// put back together without copying the block.
    LargeVector<char> block = LargeVector<char>(TextDecoder::kUtf8Headroom + kReadBlockSize);
    std::string decoded;
};

/// Takes every block.
struct EveryBlock {
    bool operator()(std::string_view) const noexcept { return true; }
};

/// Reads the bytes [from, to) of the rewindable `file` (`from` where a character starts) in
/// blocks, decodes them as `encoding` and hands the complete characters of each to
/// `take(char* text, std::size_t size)` as UTF-8 that it may change in place, then whatever is
/// left at the end. `inspect(std::string_view bytes)` sees each block's bytes before they are
/// decoded; reading stops when it returns false (and then returns false).
template <class Take, class Inspect = EveryBlock>
bool ReadTextRange(const InputFile& file, TextEncoding encoding, std::uint64_t from,
                   std::uint64_t to, TextBlockBuffers& buffers, Take&& take,
                   Inspect&& inspect = {}) {
    std::string& decoded = buffers.decoded;
    char* const start = buffers.block.data() + TextDecoder::kUtf8Headroom;
    TextDecoder decoder(encoding);
    for (std::uint64_t position = from; position < to;) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(kReadBlockSize, to - position));
        const std::size_t got = file.readAt(position, start, want);
        if (got == 0)
            break; // the file shrank since its first pass
        position += got;
        if (!inspect(std::string_view(start, got)))
            return false;
        if (encoding == TextEncoding::Utf8) {
            const std::string_view text = decoder.decodeUtf8InPlace(start, got);
            take(const_cast<char*>(text.data()), text.size());
            continue;
        }
        decoded.clear();
        decoder.decode(std::string_view(start, got), decoded);
        take(decoded.data(), decoded.size());
    }
    decoded.clear();
    decoder.finish(decoded);
    take(decoded.data(), decoded.size());
    return true;
}

} // namespace lexiquant
