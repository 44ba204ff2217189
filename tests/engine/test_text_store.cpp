// The editor's text store against a plain model of lines wrapped with the engine's rule: the same
// rows, marks and text for counting after loads and edits, across chunks grown and cut again,
// and after a stretch of many chunks is put back in place of what replaced it (Undo) and
// replaced again (Redo).
#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "analysis/text/editor_text.h"
#include "analysis/text/text_store.h"

using lexiquant::LinePlace;
using lexiquant::RowPlace;
using lexiquant::TextStore;

namespace {

// There is always at least one line: "" gives one empty line, and "a\n" gives "a" and an empty
// line after it. The store's line count is held against this rule.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

/// The rows of the lines as the engine wraps them.
std::vector<lexiquant::TextRow> RowsOf(const std::vector<std::string>& lines) {
    // Each line is wrapped on its own, so a row never holds parts of two lines. An empty line
    // still takes up a row.
    std::vector<lexiquant::TextRow> rows;
    for (const std::string& line : lines)
        for (lexiquant::TextRow& row : lexiquant::WrapLine(line))
            rows.push_back(std::move(row));
    return rows;
}

void Load(TextStore& store, const std::vector<std::string>& lines) {
    // appendRow adds to what is there, so the store is emptied first. Whether a row continues the
    // one before it is handed over with each row, as the text alone does not tell.
    store.clear();
    for (const lexiquant::TextRow& row : RowsOf(lines))
        store.appendRow(row.text, row.continuation);
}

/// Words, blanks and now and then a long run without blanks or a character of several bytes.
std::string RandomText(std::mt19937& random, std::size_t size, bool breaks) {
    // The pieces hold characters of one to four bytes, so that wrapping and edits meet character
    // boundaries of each width.
    static const char* const kPieces[] = {
        "word ", "a ", "blank  ", "x", "\xc3\xa9t\xc3\xa9 ", "\xe4\xb8\xad", "\xf0\x9f\x98\x80",
        "long"};
    std::string text;
    // The size is a lower bound: the last piece may go past it, while a size of 0 gives an empty
    // text.
    while (text.size() < size) {
        // One pick in 40 is a line break, if breaks are wanted, and one a run of 100 to 399
        // letters, which is longer than a row and has no blank to wrap at.
        const unsigned pick = random() % 40;
        if (breaks && pick == 0)
            text += '\n';
        else if (pick == 1)
            text.append(100 + random() % 300, 'q');
        else
            text += kPieces[random() % std::size(kPieces)];
    }
    return text;
}

/// A place inside the model's lines, on a character boundary.
LinePlace RandomPlace(std::mt19937& random, const std::vector<std::string>& lines) {
    LinePlace place;
    place.line = static_cast<std::int64_t>(random() % lines.size());
    const std::string& line = lines[static_cast<std::size_t>(place.line)];
    // The remainder is taken of size + 1, so the place after the last character can come up too.
    place.offset = line.empty() ? 0 : random() % (line.size() + 1);
    // Bytes of the form 10xxxxxx are the later bytes of a UTF-8 character. The offset moves on
    // past them: within C3 A9, offset 1 becomes 2. It stops at the line's end at the latest.
    while (place.offset < line.size() &&
           (static_cast<unsigned char>(line[place.offset]) & 0xC0) == 0x80)
        ++place.offset;
    return place;
}

} // namespace

// The store is held against lines kept as plain strings. Each test makes the same change to both,
// and compare() then wraps the strings afresh and checks the store's rows, marks, lines and places
// against them. Most stores get tiny chunks, so that edits cross chunk boundaries.
class TestTextStore : public QObject {
    Q_OBJECT

    void compare(const TextStore& store, const std::vector<std::string>& lines) {
        const std::vector<lexiquant::TextRow> rows = RowsOf(lines);
        QCOMPARE(store.rowCount(), static_cast<std::int64_t>(rows.size()));
        QCOMPARE(store.lineCount(), static_cast<std::int64_t>(lines.size()));
        QVERIFY(store.text() == lexiquant::TextForCounting(rows));
        QCOMPARE(store.byteCount(), store.text().size());
        std::vector<bool> marks;
        for (const auto& row : rows)
            marks.push_back(row.continuation);
        QVERIFY(store.continuations() == marks);
        // The running sum of rowsOfLine gives the row where each line must start, so
        // firstRowOfLine, lineOfRow and rowsOfLine are checked against one another as well as
        // against the model.
        std::int64_t row = 0;
        for (std::int64_t line = 0; line < store.lineCount(); ++line) {
            QCOMPARE(store.firstRowOfLine(line), row);
            QCOMPARE(store.lineOfRow(row), line);
            QVERIFY(store.lineText(line) == lines[static_cast<std::size_t>(line)]);
            row += store.rowsOfLine(line);
        }
    }

private slots:
    void placesOfRowsAndLines() {
        TextStore store;
        // 79 letters and a blank fill one row of 80 bytes; the 100 letters after it take a row of
        // 80 and one of 20. With "one" before and the empty line after, that makes 5 rows.
        const std::string longLine = std::string(79, 'a') + " " + std::string(100, 'b');
        Load(store, {"one", longLine, ""});
        QCOMPARE(store.rowCount(), 5);
        QCOMPARE(store.rowText(1), std::string_view(longLine).substr(0, 80));
        QVERIFY(store.isContinuation(2));
        // The place where a row ends and its continuation begins is the continuation's start.
        QCOMPARE(store.rowPlace({1, 80}), (RowPlace{2, 0}));
        // The line is 180 bytes long. The rows before take 80 and 80, so its end is at 20 in row
        // 3.
        QCOMPARE(store.rowPlace({1, longLine.size()}), (RowPlace{3, 20}));
        QCOMPARE(store.linePlace({3, 5}), (LinePlace{1, 165}));
        QCOMPARE(store.rowPlace({2, 0}), (RowPlace{4, 0}));
        // Lines are joined with a line feed. Breaks that come from wrapping are no part of the
        // text.
        QCOMPARE(store.textBetween({0, 1}, {1, 3}), std::string("ne\naaa"));
    }

    void replaceMakesAndJoinsLines_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("fromLine");
        QTest::addColumn<int>("fromOffset");
        QTest::addColumn<int>("toLine");
        QTest::addColumn<int>("toOffset");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("after");
        QTest::newRow("typing") << "ab" << 0 << 1 << 0 << 1 << "x"
                                << "axb";
        QTest::newRow("new line") << "ab" << 0 << 1 << 0 << 1 << "\n"
                                  << "a\nb";
        // The range from the end of "a" to the start of "c" holds both line breaks and the "b", so
        // one line remains of three.
        QTest::newRow("join lines") << "a\nb\nc" << 0 << 1 << 2 << 0 << ""
                                    << "ac";
        QTest::newRow("lines in") << "ab" << 0 << 2 << 0 << 2 << "\n\nc\n"
                                  << "ab\n\nc\n";
        // With everything removed, one empty line is left, as SplitLines gives for an empty text.
        QTest::newRow("all away") << "a\nb" << 0 << 0 << 1 << 1 << ""
                                  << "";
    }
    void replaceMakesAndJoinsLines() {
        QFETCH(QString, before);
        QFETCH(int, fromLine);
        QFETCH(int, fromOffset);
        QFETCH(int, toLine);
        QFETCH(int, toOffset);
        QFETCH(QString, insert);
        QFETCH(QString, after);
        TextStore store;
        const std::vector<std::string> lines = SplitLines(before.toStdString());
        Load(store, lines);
        const LinePlace end = store.replace({fromLine, std::size_t(fromOffset)},
                                            {toLine, std::size_t(toOffset)}, insert.toStdString());
        compare(store, SplitLines(after.toStdString()));
        QCOMPARE(end,
                 lexiquant::PlaceAfter({fromLine, std::size_t(fromOffset)}, insert.toStdString()));
    }

    // A fixture of 40 lines in chunks of about 64 bytes; the lines of the fifth kind wrap.
    void pieceGoesBackAsItWas_data() {
        // An offset of -1 stands for the end of the line, which place() in the test works out from
        // the fixture.
        QTest::addColumn<int>("fromLine");
        QTest::addColumn<int>("fromOffset");
        QTest::addColumn<int>("toLine");
        QTest::addColumn<int>("toOffset");
        QTest::addColumn<QString>("insert");
        QTest::newRow("the whole text, a key") << 0 << 0 << 39 << -1 << "x";
        QTest::newRow("the whole text, nothing") << 0 << 0 << 39 << -1 << "";
        QTest::newRow("middle of a line to middle of another") << 1 << 2 << 31 << 5 << "two\nlines";
        QTest::newRow("line start to line start") << 6 << 0 << 30 << 0 << "";
        QTest::newRow("line end to line end") << 2 << -1 << 33 << -1 << "\n";
        QTest::newRow("inside wrapped lines at both ends")
            << 4 << 100 << 34 << 170 << QString("y").repeated(200);
        QTest::newRow("to the end of the text") << 12 << 1 << 39 << -1 << "end";
    }
    void pieceGoesBackAsItWas() {
        QFETCH(int, fromLine);
        QFETCH(int, fromOffset);
        QFETCH(int, toLine);
        QFETCH(int, toOffset);
        QFETCH(QString, insert);
        std::vector<std::string> lines;
        for (int line = 0; line < 40; ++line) {
            // Kind 4 is 60 letters, a blank and 150 letters; kind 3 is empty; the others are short
            // lines with two-byte characters and 0, 9 or 18 letters at the end.
            const int kind = line % 5;
            lines.push_back(kind == 4   ? std::string(60, 'w') + " " + std::string(150, 'v')
                            : kind == 3 ? std::string()
                                        : "line " + std::to_string(line) + " \xc3\xa9t\xc3\xa9" +
                                              std::string(static_cast<std::size_t>(kind * 9), 'a'));
        }
        auto place = [&](int line, int offset) {
            return LinePlace{line, offset < 0 ? lines[std::size_t(line)].size()
                                              : static_cast<std::size_t>(offset)};
        };
        const LinePlace from = place(fromLine, fromOffset), to = place(toLine, toOffset);
        TextStore store(64);
        Load(store, lines);
        const std::string inserted = insert.toStdString();
        const std::string between = store.textBetween(from, to);
        // The piece has to be taken before the replacement below, as it is what Undo puts back.
        const lexiquant::TextPiece removed = store.piece(from, to);
        // With more than two chunks, the piece has some that lie wholly between its two ends, not
        // just partly used ones.
        QVERIFY(removed.chunkCount() > 2);

        std::string whole;
        for (std::size_t i = 0; i < lines.size(); ++i)
            whole += (i ? "\n" : "") + lines[i];
        std::string edited = store.text().empty() ? "" : whole;
        // The text from the start up to the place is as long as the place's offset in the joined
        // lines, so the same edit can be made on a plain string.
        const std::size_t at = store.textBetween({0, 0}, from).size();
        edited.replace(at, between.size(), inserted);
        const std::vector<std::string> after = SplitLines(edited);

        store.replace(from, to, inserted);
        compare(store, after);
        // Two rounds, because in the second the piece has already been put in and taken out once
        // and must give the same text again.
        for (int round = 0; round < 2; ++round) {
            // Undo: the piece in place of what replaced it; Redo: replaced again.
            const LinePlace end =
                store.replace(from, lexiquant::PlaceAfter(from, inserted), removed);
            // The piece put back at its old start has to end where it ended when it was taken.
            QCOMPARE(end, to);
            compare(store, lines);
            QCOMPARE(store.replace(from, removed.endFrom(from), inserted),
                     lexiquant::PlaceAfter(from, inserted));
            compare(store, after);
        }
        // Edits after the piece went back change the store's chunks, never the piece's.
        store.replace(from, lexiquant::PlaceAfter(from, inserted), removed);
        store.replace({20, 1}, {21, 0}, "changed");
        QCOMPARE(removed.text("\n"), between);
    }

    // A stretch of many chunks taken at one place and put in at another (a paste of the
    // editor's own copy) gives the text that putting in its characters gives; the chunks then
    // stand twice in the text, and an edit of either place changes that place only.
    void pieceGoesInElsewhere_data() {
        // The four columns are line numbers; place() in the test turns each into a place a few
        // bytes into that line. Where atFrom equals atTo, nothing is replaced and the piece is
        // only put in.
        QTest::addColumn<int>("sourceFrom");
        QTest::addColumn<int>("sourceTo");
        QTest::addColumn<int>("atFrom");
        QTest::addColumn<int>("atTo");
        QTest::newRow("after the stretch") << 1 << 20 << 30 << 30;
        QTest::newRow("before it, over a line") << 15 << 35 << 2 << 3;
        QTest::newRow("inside it") << 2 << 30 << 10 << 10;
        QTest::newRow("over it and more") << 10 << 20 << 5 << 25;
        QTest::newRow("at the text's end") << 0 << 38 << 39 << 39;
    }
    void pieceGoesInElsewhere() {
        QFETCH(int, sourceFrom);
        QFETCH(int, sourceTo);
        QFETCH(int, atFrom);
        QFETCH(int, atTo);
        // A fixed seed gives the same text on each run, so a failure can be repeated.
        std::mt19937 random(7);
        std::vector<std::string> lines = SplitLines(RandomText(random, 30000, true));
        // Checked before resize(40), which would fill up a shorter text with empty lines.
        QVERIFY(lines.size() >= 40);
        lines.resize(40);
        // Places inside lines, a few bytes in where a line is long enough.
        auto place = [&](int line) {
            const std::string& text = lines[std::size_t(line)];
            std::size_t offset = std::min<std::size_t>(text.size(), 3);
            // Three bytes in may be the middle of a character, so the offset moves on to the next
            // boundary.
            while (offset < text.size() &&
                   (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
                ++offset;
            return LinePlace{line, offset};
        };
        TextStore store(64);
        Load(store, lines);
        // The second store gets each edit as characters where the first gets the piece. Any
        // difference between the two then comes from the way the piece's chunks are put in.
        TextStore model(64);
        Load(model, lines);
        const lexiquant::TextPiece piece = store.piece(place(sourceFrom), place(sourceTo));
        QVERIFY(piece.chunkCount() > 2);
        const std::string text = piece.text("\n");
        const LinePlace from = place(atFrom), to = place(atTo);
        // The places returned must agree too, not only the texts.
        QCOMPARE(store.replace(from, to, piece), model.replace(from, to, text));
        // The lines are read from the model store and compare() wraps them again, so the first
        // store's rows are checked against fresh wrapping.
        std::vector<std::string> expected;
        for (std::int64_t line = 0; line < model.lineCount(); ++line)
            expected.push_back(model.lineText(line));
        compare(store, expected);
        // An edit in the stretch where it was, and one where it went in.
        for (const LinePlace at : {place(sourceFrom + 1), LinePlace{from.line + 1, 0}}) {
            store.replace(at, at, "edit");
            model.replace(at, at, "edit");
        }
        expected.clear();
        for (std::int64_t line = 0; line < model.lineCount(); ++line)
            expected.push_back(model.lineText(line));
        compare(store, expected);
        // The piece still reads as it did when taken, although its text was put in elsewhere and
        // edited in both places.
        QCOMPARE(piece.text("\n"), text);
    }

    void typingIntoATextWithoutRowsMakesItsFirstLine() {
        TextStore store;
        // A store without rows differs from one with a single empty line, which has one row.
        // Default places serve as start and end here, as there is no line yet to point into.
        QVERIFY(store.empty());
        QCOMPARE(store.replace({}, {}, "hi"), (LinePlace{0, 2}));
        compare(store, {"hi"});
        store.clear();
        QCOMPARE(store.rowCount(), 0);
        QVERIFY(store.text().empty());
    }

    // Random edits of a text of several chunks, against the model, with lines far longer than a
    // row and an edit now and then that spans many lines (and so several chunks).
    void randomEditsMatchTheModel_data() {
        // The same edits run on two chunk sizes: with 256 bytes nearly every edit of some length
        // crosses chunks, while the usual size has many rows in a chunk.
        QTest::addColumn<int>("chunkSize");
        QTest::newRow("chunks of the usual size") << int(TextStore::kChunkSize);
        QTest::newRow("chunks of 256 bytes") << 256;
    }
    void randomEditsMatchTheModel() {
        QFETCH(int, chunkSize);
        std::mt19937 random(20261216);
        std::vector<std::string> lines = SplitLines(RandomText(random, 700'000, true));
        TextStore store(static_cast<std::size_t>(chunkSize));
        Load(store, lines);
        compare(store, lines);
        QVERIFY(store.chunkCount() > 4);
        // What was taken now and then (the whole text, a stretch) must stay as it was taken,
        // whatever the edits after it do to the chunks it shares.
        struct Taken {
            // Each entry pairs a snapshot and a piece with plain copies of their text made at the
            // same moment; the copies are what later checks go by.
            lexiquant::TextSnapshot snapshot;
            std::string text;
            lexiquant::TextPiece piece;
            std::string pieceText;
        };
        std::vector<Taken> taken;
        for (int edit = 0; edit < 300; ++edit) {
            LinePlace from = RandomPlace(random, lines);
            // One edit in eight spans two random places, which may lie many lines apart; the
            // others start as a mere insertion point.
            LinePlace to = random() % 8 == 0 ? RandomPlace(random, lines) : from;
            // The two places come in no set order, while replace and textBetween are given the
            // earlier one first.
            if (to < from)
                std::swap(from, to);
            // A third of the edits that stay within a line also take in 0 to 4 bytes more, held to
            // the line's end and then moved on to a character boundary.
            if (random() % 3 == 0 && to.line == from.line) {
                to.offset = std::min(lines[std::size_t(to.line)].size(), to.offset + random() % 5);
                while (to.offset < lines[std::size_t(to.line)].size() &&
                       (static_cast<unsigned char>(lines[std::size_t(to.line)][to.offset]) &
                        0xC0) == 0x80)
                    ++to.offset;
            }
            // One insertion in twenty is of 300,000 bytes or a little more, enough to fill many
            // chunks. The others are short and often empty, which makes the edit a plain deletion.
            const std::string insert = random() % 20 == 0
                                           ? RandomText(random, 300'000, true)
                                           : RandomText(random, random() % 12, random() % 4 == 0);
            std::string whole;
            for (std::size_t i = 0; i < lines.size(); ++i)
                whole += (i ? "\n" : "") + lines[i];
            auto offsetOf = [&](LinePlace place) {
                std::size_t offset = 0;
                for (std::int64_t i = 0; i < place.line; ++i)
                    offset += lines[std::size_t(i)].size() + 1;
                return offset + place.offset;
            };
            const std::string between = whole.substr(offsetOf(from), offsetOf(to) - offsetOf(from));
            QCOMPARE(store.textBetween(from, to), between);
            if (edit % 10 == 0) {
                std::string crlf;
                // The piece is read later with "\r\n" between lines, so the copy is written that
                // way too. This shows that the separator asked for is used at every line break.
                for (char c : between)
                    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
                // Taken before this round's edit, so that this edit and the ones after it can act
                // on the chunks that are shared.
                taken.push_back({store.snapshot(), store.text(), store.piece(from, to), crlf});
                QCOMPARE(taken.back().piece.endFrom(from), lexiquant::PlaceAfter(from, between));
            }
            // offsetOf reads the old lines, so the string is edited first and the lines are split
            // again only after both it and the store have changed.
            whole.replace(offsetOf(from), offsetOf(to) - offsetOf(from), insert);
            store.replace(from, to, insert);
            lines = SplitLines(whole);
            // The full comparison and the look at everything taken so far go over the whole text,
            // so they run at every 25th edit and after the last, number 299. The row count below
            // is checked after each edit.
            if (edit % 25 == 0 || edit == 299) {
                compare(store, lines);
                for (const Taken& was : taken) {
                    QVERIFY(was.snapshot.text() == was.text);
                    QCOMPARE(was.snapshot.byteCount(), was.text.size());
                    QVERIFY(was.piece.text("\r\n") == was.pieceText);
                }
            }
            QCOMPARE(store.rowCount(), static_cast<std::int64_t>(RowsOf(lines).size()));
        }
    }
};

QTEST_MAIN(TestTextStore)
#include "test_text_store.moc"
