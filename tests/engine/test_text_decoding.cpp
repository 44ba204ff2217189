// Reading a text file's bytes: byte-order marks, zero byte, UTF-8 and the Windows-1252 fallback.
#include <QTest>

#include "platform/text_decoding.h"

using namespace lexiquant;

namespace {
// The size is passed on explicitly, so a zero byte inside the data survives. Built from the
// pointer alone, the string would end at the first zero and the rows about zero bytes would test
// nothing.
std::string Bytes(const QByteArray& data) {
    return std::string(data.constData(), data.size());
}
} // namespace

// Two routes must lead to the same text: DecodeText takes all the bytes at once, while
// TextLayoutScanner and then TextDecoder take them in blocks. The scanner has to see everything
// before decoding begins, because one bad byte near the end changes how all the bytes before it
// are read.
class TestTextDecoding : public QObject {
    Q_OBJECT
private slots:
    void decodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("ASCII") << QByteArray("one\r\ntwo") << QByteArray("one\r\ntwo");
        QTest::newRow("zero byte ends the text") << QByteArray("abc\0def", 7) << QByteArray("abc");
        QTest::newRow("UTF-8 kept") << QByteArray("caf\xc3\xa9") << QByteArray("caf\xc3\xa9");
        QTest::newRow("UTF-8 mark removed") << QByteArray("\xef\xbb\xbfhi") << QByteArray("hi");
        QTest::newRow("UTF-8 mark only") << QByteArray("\xef\xbb\xbf") << QByteArray();
        QTest::newRow("Windows-1252 accents")
            << QByteArray("caf\xe9 na\xefve") << QByteArray("caf\xc3\xa9 na\xc3\xafve");
        QTest::newRow("Windows-1252 euro and quotes")
            << QByteArray("\x80\x93\x94") << QByteArray("\xe2\x82\xac\xe2\x80\x9c\xe2\x80\x9d");
        QTest::newRow("Windows-1252 unassigned bytes become controls")
            << QByteArray("\x81\x8d\x8f\x90\x9d")
            << QByteArray("\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d");
        // The first two bytes are a valid character by themselves, yet the unfinished 0xE9 at the
        // end turns them into two: C3 gives U+00C3 and A9 gives U+00A9.
        QTest::newRow("one bad byte makes all of it Windows-1252")
            << QByteArray("\xc3\xa9 \xe9") << QByteArray("\xc3\x83\xc2\xa9 \xc3\xa9");
        QTest::newRow("bytes after the zero do not decide")
            << QByteArray("\xc3\xa9\0\xff", 4) << QByteArray("\xc3\xa9");
        QTest::newRow("overlong form is not UTF-8")
            << QByteArray("\xc0\xaf") << QByteArray("\xc3\x80\xc2\xaf");
        // The bits of ED A0 80 add up to U+D800, which UTF-8 excludes. Read singly, the last byte
        // 0x80 is the euro sign.
        QTest::newRow("encoded surrogate is not UTF-8")
            << QByteArray("\xed\xa0\x80") << QByteArray("\xc3\xad\xc2\xa0\xe2\x82\xac");
        // Fed byte by byte, nothing is wrong until the input ends, since one more byte could
        // complete E2 82. The verdict can therefore fall only when the layout is asked for.
        QTest::newRow("cut-off sequence at the end is not UTF-8")
            << QByteArray("ab\xe2\x82") << QByteArray("ab\xc3\xa2\xe2\x80\x9a");
        // The literal is split after the mark because a hex escape takes in every hex digit that
        // follows it, and "a" is one.
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe"
                                                 "a\0\xe9\0",
                                                 6)
                                   << QByteArray("a\xc3\xa9");
        QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0a\0\xe9", 6) << QByteArray("a\xc3\xa9");
        // The units D83D and DE00 combine to 0x10000 + (0x3D << 10) + 0x200 = U+1F600. In blocks
        // of one byte the character is not known until the fourth byte after the mark.
        QTest::newRow("UTF-16 surrogate pair")
            << QByteArray("\xff\xfe\x3d\xd8\x00\xde", 6) << QByteArray("\xf0\x9f\x98\x80");
        // Zero bytes stand at offsets 3, 4 and 5. The first is the high half of "a" (61 00), so
        // the text ends at offset 4, on a unit boundary, and not at the first pair of zeros.
        QTest::newRow("UTF-16 zero unit ends the text") << QByteArray("\xff\xfe"
                                                                      "a\0\0\0b\0",
                                                                      8)
                                                        << QByteArray("a");
        QTest::newRow("UTF-16 odd last byte dropped") << QByteArray("\xff\xfe"
                                                                    "a\0b",
                                                                    5)
                                                      << QByteArray("a");
        QTest::newRow("UTF-16 lone surrogate becomes U+FFFD") << QByteArray("\xff\xfe\x00\xd8"
                                                                            "a\0",
                                                                            6)
                                                              << QByteArray("\xef\xbf\xbd"
                                                                            "a");
        QTest::newRow("two bytes only") << QByteArray("hi") << QByteArray("hi");
        QTest::newRow("one Windows-1252 byte") << QByteArray("\xe9") << QByteArray("\xc3\xa9");
    }
    void decodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(DecodeText(Bytes(bytes))), text);
    }

    // The counter reads files in blocks; every way of cutting the bytes must give the same text.
    void blockwiseDecodingAgrees_data() { decodes_data(); }
    void blockwiseDecodingAgrees() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        const std::string all = Bytes(bytes);
        // Four bytes is the length of the longest UTF-8 character and of a surrogate pair, so
        // blocks of one to three bytes are sure to cut one.
        for (std::size_t blockSize = 1; blockSize <= 4; ++blockSize) {
            TextLayoutScanner scanner;
            for (std::size_t i = 0; i < all.size(); i += blockSize)
                scanner.feed(std::string_view(all).substr(i, blockSize));
            // The layout holds for the whole input only after the last feed. It gives the text as
            // the range from begin up to, but not including, end.
            TextLayout layout = scanner.layout();
            TextDecoder decoder(layout.encoding);
            std::string decoded;
            std::string_view textBytes =
                std::string_view(all).substr(layout.begin, layout.end - layout.begin);
            for (std::size_t i = 0; i < textBytes.size(); i += blockSize)
                decoder.decode(textBytes.substr(i, blockSize), decoded);
            decoder.finish(decoded);
            QCOMPARE(QByteArray::fromStdString(decoded), text);
        }
    }

    // lexiquant-count hands on UTF-8 blocks as they stand: each piece holds whole characters,
    // a cut one put back together in front of it (within the free bytes before the block), and
    // the pieces make up the text.
    void utf8InPlaceMakesUpTheText() {
        const std::string text = "a\xc3\xa9\xe2\x80\x94\xf0\x9f\x98\x80 b\xd0\x96\xe6\x97\xa5z";
        // These bytes lie in front of the headroom. They would change if the decoder wrote more
        // than kUtf8Headroom bytes before a block.
        const std::string guard(8, '#');
        for (std::size_t blockSize = 1; blockSize <= 7; ++blockSize) {
            TextDecoder decoder(TextEncoding::Utf8);
            std::string joined;
            for (std::size_t i = 0; i < text.size(); i += blockSize) {
                // A new buffer for each block means that the start of a cut character has to be
                // kept by the decoder itself, not found in the previous block's memory.
                std::string buffer = guard + std::string(TextDecoder::kUtf8Headroom, '#');
                const std::size_t at = buffer.size();
                buffer += text.substr(i, blockSize);
                const std::string_view piece =
                    decoder.decodeUtf8InPlace(buffer.data() + at, buffer.size() - at);
                QCOMPARE(buffer.substr(0, guard.size()), guard);
                // With blocks of two bytes the fourth is F0 9F, which completes no character, so
                // an empty piece is a proper answer.
                if (!piece.empty()) {
                    QVERIFY((static_cast<unsigned char>(piece.front()) & 0xC0) != 0x80);
                    QCOMPARE(DecodeText(piece), std::string(piece)); // whole characters
                }
                joined += piece;
            }
            decoder.finish(joined);
            QCOMPARE(joined, text);
        }
    }

    // The check reads well-formed text many bytes at a time: a sequence is judged the same at
    // every place, among ASCII or among two-byte letters.
    void utf8CheckAtEveryPlace_data() {
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("Cyrillic letter") << QByteArray("\xd0\x9f") << true;
        QTest::newRow("dash") << QByteArray("\xe2\x80\x94") << true;
        // The valid rows from here on sit right beside invalid ones: U+0800 (E0 A0 80) against E0
        // 9F BF, U+D7FF against the surrogate ED A0 80, U+10000 against F0 8F BF BF, and U+10FFFF
        // against F4 90 80 80. A range check that is off by one fails one of each pair.
        QTest::newRow("first three-byte form after the overlong ones")
            << QByteArray("\xe0\xa0\x80") << true;
        QTest::newRow("last character below the surrogates") << QByteArray("\xed\x9f\xbf") << true;
        QTest::newRow("four bytes") << QByteArray("\xf0\x90\x80\x80") << true;
        QTest::newRow("largest code point") << QByteArray("\xf4\x8f\xbf\xbf") << true;
        QTest::newRow("lone continuation byte") << QByteArray("\x80") << false;
        QTest::newRow("two-byte start before another") << QByteArray("\xc2\xc2\x80") << false;
        QTest::newRow("three-byte start cut short") << QByteArray("\xe2\x82") << false;
        QTest::newRow("overlong two bytes") << QByteArray("\xc1\xbf") << false;
        QTest::newRow("overlong three bytes") << QByteArray("\xe0\x9f\xbf") << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("four-byte start cut short") << QByteArray("\xf0\x90\x80") << false;
        QTest::newRow("overlong four bytes") << QByteArray("\xf0\x8f\xbf\xbf") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("never in UTF-8") << QByteArray("\xf8") << false;
    }
    void utf8CheckAtEveryPlace() {
        QFETCH(QByteArray, sequence);
        QFETCH(bool, utf8);
        const TextEncoding expected = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        // Among two-byte letters the sequence goes between characters: seven bytes apart, so
        // that it meets every place of a 16-byte window.
        const std::pair<std::string, std::size_t> fillers[] = {{"abcdefgh", 1},
                                                               {"\xd0\xb0\xd0\xb1 \xd0\xb2", 7}};
        for (const auto& [filler, step] : fillers) {
            std::string text;
            while (text.size() < 96)
                text += filler;
            // The limit keeps more than 48 bytes of filler after the sequence, so it is judged in
            // the middle of a text and not by the way the input ends.
            for (std::size_t at = 0; at + 48 < text.size(); at += step) {
                std::string bytes = text;
                // Inserting, rather than overwriting, leaves the filler's characters whole, so
                // only the sequence itself can make the bytes ill-formed.
                bytes.insert(at, Bytes(sequence));
                TextLayoutScanner scanner;
                scanner.feed(bytes);
                QCOMPARE(scanner.layout().encoding, expected);
            }
        }
    }

    // A valid character cut by a block boundary must not look invalid, among ASCII or among
    // two-byte letters, and an ill-formed one cut so must not look valid.
    void sequenceCutByBlocks_data() {
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("two bytes") << QByteArray("\xc3\xa9") << true;
        QTest::newRow("three bytes") << QByteArray("\xe2\x80\x94") << true;
        QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80") << true;
        // When the cut falls after ED, the second block begins with A0, a good continuation byte
        // by itself. It is refused only if the scanner remembers which byte came before it.
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("four-byte start cut short") << QByteArray("\xf0\x90\x80") << false;
    }
    void sequenceCutByBlocks() {
        QFETCH(QByteArray, sequence);
        QFETCH(bool, utf8);
        const TextEncoding expected = utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        for (const std::string filler : {"a", "\xd0\xb0"}) {
            std::string bytes;
            while (bytes.size() < 32)
                bytes += filler;
            bytes += Bytes(sequence);
            while (bytes.size() < 64)
                bytes += filler;
            // Neither block is empty. The sequence starts at byte 32, so a cut at 33 falls inside
            // it, while odd cuts before that split a two-byte filler letter.
            for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
                TextLayoutScanner scanner;
                scanner.feed(std::string_view(bytes).substr(0, cut));
                scanner.feed(std::string_view(bytes).substr(cut));
                QCOMPARE(scanner.layout().encoding, expected);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTextDecoding)
#include "test_text_decoding.moc"
