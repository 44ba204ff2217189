// Reading a text file's bytes as Unicode text (UTF-8 inside the program): byte-order marks,
// the zero byte that ends the text, UTF-8 and the Windows-1252 fallback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexiquant {

enum class TextEncoding { Utf8, Windows1252, Utf16LE, Utf16BE };

/// Where a file's text lies and how its bytes are read: the text is bytes [begin, end).
struct TextLayout {
    TextEncoding encoding = TextEncoding::Utf8;
    std::uint64_t begin = 0; ///< after the byte-order mark, if any
    std::uint64_t end = 0;   ///< the first zero byte (zero code unit in UTF-16), or the size
};

/// First pass over a file's bytes, fed in blocks of any size: finds the byte-order mark, the end
/// of the text and whether the bytes before it are all valid UTF-8.
class TextLayoutScanner {
public:
    /// A scanner for single-byte text that starts at a character of the text, such as a line
    /// start: no byte-order mark is looked for.
    static TextLayoutScanner ForTextAfterItsStart() noexcept;

    void feed(std::string_view block);
    /// True once the end of the text is known; later blocks change nothing.
    bool complete() const noexcept { return ended_; }
    /// False once the bytes fed so far cannot be UTF-8 (a character may still be unfinished).
    bool utf8SoFar() const noexcept { return validUtf8_; }
    TextLayout layout() const;

private:
    void scanSingleByteText(std::string_view block);
    /// One byte of the UTF-8 check: continues or begins a sequence, or finds the text not UTF-8.
    void checkByte(unsigned char b) noexcept;
    void scanUtf16Text(std::string_view block);

    std::uint64_t offset_ = 0; ///< bytes fed so far
    unsigned char head_[3] = {};
    int headSize_ = 0;
    bool headDecided_ = false;
    bool ended_ = false;
    TextLayout layout_;
    // UTF-8 validation state across blocks
    int pendingContinuations_ = 0;
    unsigned char lowerBound_ = 0x80, upperBound_ = 0xBF; ///< range of the next continuation
    bool validUtf8_ = true;
    int oddByte_ = -1; ///< UTF-16: a first byte waiting for its partner
};

/// Second pass: turns bytes of the text (from TextLayout::begin up to TextLayout::end) into UTF-8,
/// fed in blocks of any size. Never drops a byte except the odd last byte of UTF-16 text; an
/// unpaired UTF-16 surrogate becomes U+FFFD, since UTF-8 cannot hold it.
class TextDecoder {
public:
    explicit TextDecoder(TextEncoding encoding) : encoding_(encoding) {}
    /// Appends the complete characters of `block` (and of what earlier blocks left over).
    void decode(std::string_view block, std::string& out);
    /// decode() for text that the first pass found to be UTF-8, without a copy: the complete
    /// characters of the `size` bytes at `block`, as they stand there. A character that earlier
    /// blocks left unfinished is put in front of them, in the kUtf8Headroom bytes before
    /// `block`, which the caller keeps free for it: all four of its bytes when blocks of
    /// continuation bytes alone completed it. An unfinished last character is kept for the
    /// next block.
    std::string_view decodeUtf8InPlace(char* block, std::size_t size);
    static constexpr std::size_t kUtf8Headroom = 4;
    /// Appends what is left over at the end of the text.
    void finish(std::string& out);

private:
    /// UTF-8: takes the bytes at the front of `block` that complete carry_ into it (true when
    /// they do), and returns where the block's complete characters end, keeping an unfinished
    /// last one in carry_ if `block` reaches that far.
    bool completeCarry(std::string_view& block);
    std::size_t keepUnfinishedEnd(std::string_view block);
    void decodeUtf16(std::string_view block, std::string& out);
    void appendUnit(char16_t unit, std::string& out);

    TextEncoding encoding_;
    std::string carry_; ///< UTF-8: an incomplete sequence at the end of the last block
    int oddByte_ = -1;
    char16_t highSurrogate_ = 0;
};

/// The whole of a file's bytes as UTF-8 text.
std::string DecodeText(std::string_view bytes);

/// Appends the UTF-8 form of a code point.
void AppendUtf8(char32_t codePoint, std::string& out);

/// The Unicode character of a Windows-1252 byte; the five unassigned bytes map to the control
/// characters of the same number.
char32_t Windows1252ToUnicode(unsigned char byte) noexcept;

} // namespace lexiquant
