// Cutting text into words.
#include <QTest>

#include <unicode/uchar.h>

#include "analysis/words/split_words.h"
#include "platform/text_decoding.h"

using namespace lexiquant;

using Words = std::vector<std::string>;
Q_DECLARE_METATYPE(Words)

namespace {

bool IcuWordCharacter(char32_t c) {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) !=
           0;
}

/// The words of a text one character at a time, straight from ICU's categories; a byte that
/// begins no well-formed sequence is a separator of its own.
std::vector<std::string_view> WordsByCharacters(std::string_view text) {
    std::vector<std::string_view> words;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t start = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size();) {
        const detail::Utf8Char c = detail::DecodeUtf8(p + i, text.size() - i);
        const bool word = c.codePoint != 0xFFFFFFFF && IcuWordCharacter(c.codePoint);
        if (word && !inWord)
            start = i;
        if (!word && inWord)
            words.push_back(text.substr(start, i - start));
        inWord = word;
        i += c.length;
    }
    if (inWord)
        words.push_back(text.substr(start));
    return words;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> words;
    SplitWords(text, [&](std::string_view word) { words.push_back(word); });
    return words;
}

} // namespace

class TestSplitWords : public QObject {
    Q_OBJECT
private slots:
    void splits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Words>("words");
        QTest::newRow("empty") << QByteArray() << Words{};
        QTest::newRow("blanks and punctuation") << QByteArray(" \t\r\n!!! ???") << Words{};
        QTest::newRow("word to the last byte") << QByteArray("abc") << Words{"abc"};
        QTest::newRow("single letter") << QByteArray("a") << Words{"a"};
        QTest::newRow("digits") << QByteArray("2024 was") << Words{"2024", "was"};
        QTest::newRow("letters and digits") << QByteArray("abc123") << Words{"abc123"};
        QTest::newRow("apostrophe") << QByteArray("don't") << Words{"don", "t"};
        QTest::newRow("hyphen") << QByteArray("e-mail") << Words{"e", "mail"};
        QTest::newRow("underscore") << QByteArray("snake_case") << Words{"snake", "case"};
        QTest::newRow("full stop") << QByteArray("3.14") << Words{"3", "14"};
        QTest::newRow("line break") << QByteArray("one\r\ntwo") << Words{"one", "two"};
        QTest::newRow("case kept, every occurrence") << QByteArray("a a A") << Words{"a", "a", "A"};
        QTest::newRow("accented letter inside")
            << QByteArray("caf\xc3\xa9s na\xc3\xafve") << Words{"caf\xc3\xa9s", "na\xc3\xafve"};
        QTest::newRow("combining mark continues")
            << QByteArray("e\xcc\x81t\xc3\xa9") << Words{"e\xcc\x81t\xc3\xa9"};
        QTest::newRow("no-break space separates") << QByteArray("a\xc2\xa0"
                                                                "b")
                                                  << Words{"a", "b"};
        QTest::newRow("superscript two is no decimal digit")
            << QByteArray("m\xc2\xb2x") << Words{"m", "x"};
        QTest::newRow("Arabic-Indic digits")
            << QByteArray("\xd9\xa1\xd9\xa2") << Words{"\xd9\xa1\xd9\xa2"};
        QTest::newRow("CJK letters")
            << QByteArray("\xe6\x97\xa5\xe6\x9c\xac") << Words{"\xe6\x97\xa5\xe6\x9c\xac"};
        QTest::newRow("supplementary letter")
            << QByteArray("x\xf0\x90\x90\x80y") << Words{"x\xf0\x90\x90\x80y"};
        QTest::newRow("emoji separates") << QByteArray("a\xf0\x9f\x98\x80"
                                                       "b")
                                         << Words{"a", "b"};
        QTest::newRow("invalid bytes separate") << QByteArray("ab\xff\xc3z") << Words{"ab", "z"};
        QTest::newRow("cut-off sequence at the end") << QByteArray("ab\xe6\x97") << Words{"ab"};
    }
    void splits() {
        QFETCH(QByteArray, text);
        QFETCH(Words, words);
        QCOMPARE(SplitWords(std::string_view(text.constData(), text.size())), words);
    }

    // Every code point is a word character exactly when ICU puts it in L, M or Nd: in a short
    // text, read one character at a time, and between two letters at places of a 16-byte
    // window, read a window at a time (up to a character that runs on past the window).
    void everyCodePointAsIcuSays() {
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue; // no UTF-8 form
            std::string character;
            AppendUtf8(c, character);
            const bool word = IcuWordCharacter(c);
            // Place 0: the short text; otherwise the character's place in the first window.
            for (std::size_t at : {0, 1, 8, 13, 14, 15}) {
                const std::string text = std::string(at ? at - 1 : 0, '.') + "x" + character + "y" +
                                         std::string(at ? 32 : 0, '.');
                const std::vector<std::string_view> words = Split(text);
                const std::size_t expected = word ? 1 : 2;
                if (words.size() != expected || (word && words[0] != "x" + character + "y"))
                    QFAIL(qPrintable(QString("U+%1 at %2: %3 words, expected %4")
                                         .arg(static_cast<uint>(c), 4, 16, QChar('0'))
                                         .arg(at)
                                         .arg(words.size())
                                         .arg(expected)));
            }
        }
    }

    // A character behind a first byte of these ranges is taken for a word character without
    // decoding: each of the 64 behind every such byte must be one.
    void twoByteWordLeadsHoldOnlyWordCharacters() {
        const detail::WordLeadRanges& ranges = detail::TwoByteWordLeads();
        for (int i = 0; i < 2; ++i)
            for (unsigned lead = ranges.first[i]; lead <= ranges.last[i]; ++lead) {
                QVERIFY(lead >= 0xC2 && lead <= 0xDF);
                for (char32_t c = (lead & 0x1F) << 6; c < ((lead & 0x1F) + 1u) << 6; ++c)
                    QVERIFY2(IcuWordCharacter(c), qPrintable(QString::number(c, 16)));
            }
        // The Cyrillic alphabet is among them.
        QVERIFY((ranges.first[0] <= 0xD0 && ranges.last[0] >= 0xD1) ||
                (ranges.first[1] <= 0xD0 && ranges.last[1] >= 0xD1));
    }

    // Text of letters in several scripts, separators, four-byte characters and ill-formed
    // bytes: the very words that reading one character at a time finds.
    void mixedTextAsCharacterByCharacter() {
        const std::string pieces[] = {"a",
                                      "Q",
                                      "7",
                                      " ",
                                      " ",
                                      ".",
                                      "\r\n",
                                      "\xd0\x96",
                                      "\xd1\x8f",
                                      "\xc3\xa9",
                                      "\xc2\xab",
                                      "\xcc\x81",
                                      "\xd9\xa1",
                                      "\xe2\x80\x94",
                                      "\xe6\x97\xa5",
                                      "\xe0\xa4\x95",
                                      "\xf0\x90\x90\x80",
                                      "\xf0\x9f\x98\x80",
                                      "\x80",
                                      "\xc3",
                                      "\xe2\x82",
                                      "\xff",
                                      "\xed\xa0\x80",
                                      "\xe0\x80\x80"};
        std::uint32_t seed = 2024;
        auto next = [&seed](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        for (int round = 0; round < 2000; ++round) {
            // Long stretches of one script with a few others mixed in, as in real text.
            const std::uint32_t kinds = round % 3 == 0 ? std::size(pieces) : 18;
            // Now and then runs of ASCII hundreds of bytes long, cut 64 bytes at a time, with
            // the odd other character between them.
            const bool asciiRuns = round % 4 == 3;
            std::string text;
            for (std::uint32_t i = 0, n = next(asciiRuns ? 2000 : 400); i < n; ++i)
                text += pieces[asciiRuns ? (next(100) ? next(7) : next(kinds))
                               : next(4) ? next(10)
                                         : next(kinds)];
            const std::vector<std::string_view> got = Split(text);
            const std::vector<std::string_view> expected = WordsByCharacters(text);
            QCOMPARE(got.size(), expected.size());
            for (std::size_t i = 0; i < got.size(); ++i) // the very bytes of the text
                QVERIFY(got[i].data() == expected[i].data() && got[i].size() == expected[i].size());
        }
    }
};

QTEST_GUILESS_MAIN(TestSplitWords)
#include "test_split_words.moc"
