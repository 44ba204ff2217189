// The editor's text model: lines, tabs, the wrap at 80 and the text for counting.
#include <QTest>

#include "analysis/text/editor_text.h"

using namespace lexiquant;

using Rows = std::vector<TextRow>;
Q_DECLARE_METATYPE(Rows)

namespace {
TextRow R(std::string text, bool continuation = false) {
    return TextRow{std::move(text), continuation};
}
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}
/// TextToRows spelled out: lines end at CR LF, CR or LF (a final break adds no row), tabs
/// become spaces, each line is wrapped.
Rows RowsByLines(const std::string& text) {
    Rows rows;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        for (const TextRow& row : WrapLine(ExpandTabs(text.substr(start, end - start))))
            rows.push_back(row);
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return rows;
}

/// A sink that collects rows.
RowSplitter::Sink EachRowInto(Rows& rows) {
    return [&rows](std::string_view row, bool continuation) {
        rows.push_back(TextRow{std::string(row), continuation});
    };
}

/// A sink that cuts stretches at their line breaks back into rows; a stretch may keep the tabs
/// of a line that is one row anyway.
RowSplitter::Sink RowsOfStretches(Rows& rows) {
    return [&rows](std::string_view stretch, bool continuation) {
        for (std::size_t start = 0;;) {
            const std::size_t end = stretch.find_first_of("\r\n", start);
            rows.push_back(TextRow{ExpandTabs(stretch.substr(start, end - start)),
                                   start == 0 && continuation});
            if (end == std::string_view::npos)
                break;
            start = end + (stretch.substr(end, 2) == "\r\n" ? 2 : 1);
        }
    };
}

/// The next row's length, one character at a time: a character is a UTF-8 sequence, or one
/// byte where none is well-formed in its length.
std::size_t RowByCharacters(std::string_view rest) {
    std::vector<std::size_t> starts; // of every character, then the end
    for (std::size_t i = 0; i < rest.size();) {
        starts.push_back(i);
        const auto b = static_cast<unsigned char>(rest[i]);
        const std::size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        std::size_t k = 1;
        while (k < n && i + k < rest.size() &&
               (static_cast<unsigned char>(rest[i + k]) & 0xC0) == 0x80)
            ++k;
        i += k;
    }
    if (starts.size() <= 80)
        return rest.size();
    for (std::size_t c = 79; c-- > 0;)
        if (rest[starts[c]] == ' ')
            return starts[c] + 1;
    return starts[80];
}

} // namespace

class TestEditorText : public QObject {
    Q_OBJECT
private slots:
    void rows_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("empty text has no rows") << QByteArray() << Rows{};
        QTest::newRow("no final break") << QByteArray("one\r\ntwo") << Rows{R("one"), R("two")};
        QTest::newRow("final CR LF adds no row")
            << QByteArray("one\r\ntwo\r\n") << Rows{R("one"), R("two")};
        QTest::newRow("lone CR") << QByteArray("one\rtwo") << Rows{R("one"), R("two")};
        QTest::newRow("lone LF") << QByteArray("one\ntwo\n") << Rows{R("one"), R("two")};
        QTest::newRow("LF CR is two breaks")
            << QByteArray("one\n\rtwo") << Rows{R("one"), R(""), R("two")};
        QTest::newRow("only a break") << QByteArray("\r\n") << Rows{R("")};
        QTest::newRow("empty lines kept")
            << QByteArray("a\r\n\r\nb") << Rows{R("a"), R(""), R("b")};
        QTest::newRow("tab becomes four spaces") << QByteArray("a\tb") << Rows{R("a    b")};
        const std::string hundred = Repeat("a", 100);
        QTest::newRow("100 letters: rows of 80 and 20")
            << QByteArray::fromStdString(hundred)
            << Rows{R(Repeat("a", 80)), R(Repeat("a", 20), true)};
        QTest::newRow("exactly 80 characters is one row")
            << QByteArray::fromStdString(Repeat("b", 80)) << Rows{R(Repeat("b", 80))};
        // 16 words of 5 characters: "word " * 16 = 80 characters, then "end".
        QTest::newRow("words wrap after the last space under 80")
            << QByteArray::fromStdString(Repeat("word ", 16) + "end")
            << Rows{R(Repeat("word ", 15)), R("word end", true)};
        QTest::newRow("first word with its space 80 long: hard break")
            << QByteArray::fromStdString(Repeat("x", 79) + " yy")
            << Rows{R(Repeat("x", 79) + " "), R("yy", true)};
        QTest::newRow("space at column 78 fits")
            << QByteArray::fromStdString(Repeat("x", 78) + " yyy")
            << Rows{R(Repeat("x", 78) + " "), R("yyy", true)};
        QTest::newRow("multi-byte characters count once")
            << QByteArray::fromStdString(Repeat("\xc3\xa9", 81))
            << Rows{R(Repeat("\xc3\xa9", 80)), R("\xc3\xa9", true)};
        QTest::newRow("Cyrillic words wrap after the last space under 80")
            << QByteArray::fromStdString(Repeat("\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xbe ", 14))
            << Rows{R(Repeat("\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xbe ", 13)),
                    R("\xd1\x81\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xbe ", true)};
        QTest::newRow("tabs of a line of 80 characters")
            << QByteArray::fromStdString(Repeat("\t", 19) + "abcd\r\nx")
            << Rows{R(Repeat(" ", 76) + "abcd"), R("x")};
        QTest::newRow("tabs of a line of 81 characters")
            << QByteArray::fromStdString(Repeat("\t", 20) + "a\r\nx")
            << Rows{R(Repeat(" ", 79)), R(" a", true), R("x")};
        QTest::newRow("tabs count as four characters when wrapping")
            << QByteArray::fromStdString(Repeat("\t", 21))
            << Rows{R(Repeat(" ", 79)), R("     ", true)};
        QTest::newRow("long line of 250 letters")
            << QByteArray::fromStdString(Repeat("z", 250))
            << Rows{R(Repeat("z", 80)), R(Repeat("z", 80), true), R(Repeat("z", 80), true),
                    R(Repeat("z", 10), true)};
    }
    void rows() {
        QFETCH(QByteArray, text);
        QFETCH(Rows, rows);
        QCOMPARE(TextToRows(text.toStdString()), rows);
    }

    // lexiquant-count feeds the text in blocks; every cut must give the same rows.
    void piecewiseRowsAgree_data() { rows_data(); }
    void piecewiseRowsAgree() {
        QFETCH(QByteArray, text);
        QFETCH(Rows, rows);
        const std::string all = text.toStdString();
        for (std::size_t pieceSize : {1, 2, 3, 7, 64}) {
            Rows got;
            RowSplitter splitter;
            RowSplitter::Sink sink = [&](std::string_view row, bool continuation) {
                got.push_back(TextRow{std::string(row), continuation});
            };
            for (std::size_t i = 0; i < all.size(); i += pieceSize) {
                // Pieces hold whole characters.
                std::size_t end = std::min(all.size(), i + pieceSize);
                while (end < all.size() && (static_cast<unsigned char>(all[end]) & 0xC0) == 0x80)
                    ++end;
                splitter.feed(std::string_view(all).substr(i, end - i), sink);
                i = end - pieceSize;
            }
            splitter.finish(sink);
            QCOMPARE(got, rows);
        }
    }

    // Lines are found 64 bytes at a time: breaks, CR LF pairs and tabs at every place of a
    // block, lines longer than a block, in one piece and in pieces.
    void randomLinesAsSpelledOut() {
        const std::string pieces[] = {"a",
                                      "word ",
                                      " ",
                                      "\t",
                                      "\r",
                                      "\n",
                                      "\r\n",
                                      "\xc3\xa9",
                                      std::string(70, 'x'),
                                      std::string(150, 'y')};
        std::uint32_t seed = 77;
        auto next = [&seed](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        for (int round = 0; round < 3000; ++round) {
            std::string text;
            for (std::uint32_t i = 0, n = next(120); i < n; ++i)
                text += pieces[next(8) ? next(8) : next(std::size(pieces))];
            const Rows expected = RowsByLines(text);
            QCOMPARE(TextToRows(text), expected);
            // In pieces cut at random places that are no continuation bytes, as rows and as
            // stretches cut at their breaks.
            std::vector<std::size_t> cuts{0};
            while (cuts.back() < text.size()) {
                std::size_t cut = std::min(text.size(), cuts.back() + 1 + next(100));
                while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                    ++cut;
                cuts.push_back(cut);
            }
            for (bool stretches : {false, true}) {
                Rows got;
                RowSplitter splitter;
                const RowSplitter::Sink sink = stretches ? RowsOfStretches(got) : EachRowInto(got);
                for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
                    const std::string_view piece =
                        std::string_view(text).substr(cuts[k], cuts[k + 1] - cuts[k]);
                    if (stretches)
                        splitter.feedStretches(piece, sink);
                    else
                        splitter.feed(piece, sink);
                }
                splitter.finish(sink);
                QCOMPARE(got, expected);
            }
        }
    }

    // Stretches are the rows joined with the line breaks between them: cut at the breaks they
    // give the rows again, with every cut of the text into pieces.
    void stretchesHoldTheRows_data() { rows_data(); }
    void stretchesHoldTheRows() {
        QFETCH(QByteArray, text);
        QFETCH(Rows, rows);
        const std::string all = text.toStdString();
        for (std::size_t pieceSize : {1, 2, 3, 7, 64, 1000}) {
            Rows got;
            RowSplitter splitter;
            const RowSplitter::Sink sink = RowsOfStretches(got);
            for (std::size_t i = 0; i < all.size(); i += pieceSize) {
                std::size_t end = std::min(all.size(), i + pieceSize);
                while (end < all.size() && (static_cast<unsigned char>(all[end]) & 0xC0) == 0x80)
                    ++end;
                splitter.feedStretches(std::string_view(all).substr(i, end - i), sink);
                i = end - pieceSize;
            }
            splitter.finish(sink);
            QCOMPARE(got, rows);
        }
    }

    void stretchJoinsRowsOfOnePiece() {
        std::vector<std::pair<std::string, bool>> got;
        RowSplitter splitter;
        RowSplitter::Sink sink = [&](std::string_view stretch, bool continuation) {
            got.emplace_back(std::string(stretch), continuation);
        };
        // Lines end in CR LF, CR and LF; a wrapped line ends one stretch with its first row, its
        // last row begins the next; a line that is one row however wide its tabs keeps them,
        // one that wraps with its tabs stands alone, as its rows are not the piece's.
        splitter.feedStretches("one\r\ntwo\rthree\n\n" + Repeat("x", 100) + "\nfour\n\tfive\n" +
                                   Repeat("\t", 20) + "a\nsix",
                               sink);
        splitter.finish(sink);
        const std::vector<std::pair<std::string, bool>> expected{
            {"one\r\ntwo\rthree\n\n" + Repeat("x", 80), false},
            {Repeat("x", 20) + "\nfour\n\tfive", true},
            {Repeat(" ", 79), false},
            {" a", true},
            {"six", false}};
        QCOMPARE(got, expected);
    }

    void textForCounting() {
        QCOMPARE(TextForCounting({}), std::string());
        QCOMPARE(TextForCounting({R("one"), R("two")}), std::string("one\r\ntwo\r\n"));
        QCOMPARE(TextForCounting(TextToRows(Repeat("a", 100))),
                 Repeat("a", 80) + "\r\n" + Repeat("a", 20) + "\r\n");
    }

    void zeroByteEndsLoadedText() {
        QCOMPARE(BytesToRows(std::string("one\r\ntw\0o", 9)), (Rows{R("one"), R("tw")}));
    }

    // Rows of UTF-8 are measured many bytes at a time where the text is well-formed: lines of
    // every kind of character, and of bytes that begin no character, break where counting one
    // character at a time breaks them.
    void utf8RowLengthAgreesWithCountingCharacters() {
        const std::string pieces[] = {"a",
                                      "Z",
                                      " ",
                                      " ",
                                      ".",
                                      "\xd0\x96",
                                      "\xc3\xa9",
                                      "\xe2\x80\x94",
                                      "\xe6\x97\xa5",
                                      "\xf0\x9f\x98\x80",
                                      "\x80",
                                      "\xc3",
                                      "\xe2\x82",
                                      "\xff",
                                      "\xed\xa0\x80",
                                      "\xf8\x88\x80\x80\x80",
                                      "\xc0\xbf",
                                      "\xbf"};
        std::uint32_t seed = 12345;
        auto next = [&seed](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        for (int line = 0; line < 20000; ++line) {
            // Mostly well-formed lines, some with a stray byte, around the 80th character.
            const std::uint32_t kinds = line % 4 == 0 ? std::size(pieces) : 10;
            const std::uint32_t characters = 60 + next(60);
            std::string text;
            for (std::uint32_t i = 0; i < characters; ++i)
                text += pieces[next(kinds)];
            QCOMPARE(NextRowLength(text), RowByCharacters(text));
        }
    }

    void utf16RowLengthCountsSurrogatePairsOnce() {
        std::u16string line;
        for (int i = 0; i < 81; ++i)
            line += u"\U0001F600";
        QCOMPARE(NextRowLength(line), std::size_t(160));
        QCOMPARE(NextRowLength(std::u16string_view(line).substr(0, 160)), std::size_t(160));
        std::u16string words;
        for (int i = 0; i < 17; ++i)
            words += u"word ";
        QCOMPARE(NextRowLength(words), std::size_t(75));
    }
};

QTEST_GUILESS_MAIN(TestEditorText)
#include "test_editor_text.moc"
