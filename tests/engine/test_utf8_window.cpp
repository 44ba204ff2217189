// Reading 16 bytes of UTF-8 at once, against the character-by-character decoder.
#include <QTest>

#include <string>

#include "platform/char_class.h"
#include "platform/utf8_window.h"

using namespace lexiquant;
using namespace lexiquant::detail;

namespace {

/// What ReadUtf8Window should find in the first 16 of `bytes`, from DecodeUtf8 one character
/// at a time: the window ends before a character whose first byte announces more bytes than
/// the window has left, and holds nothing when a character in it is ill-formed or has four
/// bytes.
struct Expected {
    unsigned length = 0, continuation = 0, lead2 = 0, lead3 = 0;
};
Expected Decode(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    Expected e;
    unsigned i = 0;
    while (i < 16) {
        const unsigned announced = p[i] >= 0xC2 && p[i] <= 0xDF   ? 2
                                   : p[i] >= 0xE0 && p[i] <= 0xEF ? 3
                                                                  : 1;
        if (i + announced > 16)
            break;
        const Utf8Char c = DecodeUtf8(p + i, bytes.size() - i);
        if (c.codePoint == 0xFFFFFFFF || c.length == 4)
            return Expected{};
        if (c.length == 2)
            e.lead2 |= 1u << i;
        if (c.length == 3)
            e.lead3 |= 1u << i;
        for (std::size_t k = 1; k < c.length; ++k)
            e.continuation |= 1u << (i + k);
        i += static_cast<unsigned>(c.length);
    }
    e.length = i;
    return e;
}

} // namespace

class TestUtf8Window : public QObject {
    Q_OBJECT
private slots:
#if defined(__SSE2__)
    // Every pair of bytes above 0x7F, followed by a continuation byte or a letter, at every
    // place of a window of letters: the masks agree with the decoder, and so does the length
    // (a character cut off at the window's end ends it early; an ill-formed one empties it).
    void agreesWithTheDecoder_data() {
        QTest::addColumn<int>("third");
        QTest::newRow("continuation byte 80") << 0x80;
        QTest::newRow("continuation byte A0") << 0xA0;
        QTest::newRow("continuation byte BF") << 0xBF;
        QTest::newRow("letter") << int('a');
    }
    void agreesWithTheDecoder() {
        QFETCH(int, third);
        for (int first = 0x80; first <= 0xFF; ++first)
            for (int second = 0; second <= 0xFF; ++second)
                for (int at = 0; at < 16; ++at) {
                    std::string bytes(32, 'a');
                    bytes[at] = static_cast<char>(first);
                    bytes[at + 1] = static_cast<char>(second);
                    bytes[at + 2] = static_cast<char>(third);
                    const Utf8Window got =
                        ReadUtf8Window(reinterpret_cast<const unsigned char*>(bytes.data()));
                    const Expected want = Decode(bytes);
                    if (got.length != want.length ||
                        (want.length && (got.continuation != want.continuation ||
                                         got.lead2 != want.lead2 || got.lead3 != want.lead3)))
                        QFAIL(qPrintable(QString("bytes %1 %2 %3 at %4: length %5, expected %6")
                                             .arg(first, 2, 16)
                                             .arg(second, 2, 16)
                                             .arg(third, 2, 16)
                                             .arg(at)
                                             .arg(got.length)
                                             .arg(want.length)));
                }
    }
#endif

    void countsBits() {
        for (unsigned bits : {0u, 1u, 0x8000u, 0xFFFFu, 0xA5A5u, 0x0F0Fu})
            QCOMPARE(CountBits16(bits), unsigned(__builtin_popcount(bits)));
    }
};

QTEST_GUILESS_MAIN(TestUtf8Window)
#include "test_utf8_window.moc"
