// The text-printing device on a fake surface of known metrics: every character 10 units wide,
// every text 20 high (so lines lie 22 apart), the font's cell 17 high.
#include <QTest>

#include <string>
#include <vector>

#include "output/report_layout.h"
#include "output/report_lines.h"

using namespace lexiquant;

namespace {

constexpr int kCharWidth = 10;
constexpr int kTextHeight = 20;
constexpr int kLineHeight = kTextHeight + 2;
// Differs from both the text height and the line height, so a test can tell which of them the
// device used to move down.
constexpr int kCellHeight = 17;

// One DrawText call, with the page that was current when it was made.
struct Drawn {
    int page;
    int x;
    int y;
    std::string text;
};

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). The two bytes C3 A9 count as
// one, since only the first starts a character.
std::size_t CodePoints(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Records what is drawn and decides nothing: it neither wraps nor clips, so positions, line breaks
// and page turns in the record are the device's own doing.
class FakeSurface : public ReportSurface {
public:
    FakeSurface(int width, int height) : width_(width), height_(height) {}

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    TextExtent MeasureText(std::string_view text) override {
        // Lets longTextIsNotMeasuredOverAndOver put a limit on the work done, not just check the
        // lines that come out.
        ++measures;
        return {static_cast<int>(CodePoints(text)) * charWidth, kTextHeight};
    }
    int CellHeight() override { return kCellHeight; }
    int AverageCharWidth() override { return kCharWidth; }
    void DrawText(int x, int y, std::string_view text) override {
        drawn.push_back({page, x, y, std::string(text)});
    }
    void NewPage() override { ++page; }

    int charWidth = kCharWidth; ///< the measured width; the average stays kCharWidth
    int page = 0;
    long measures = 0;
    std::vector<Drawn> drawn;

private:
    int width_;
    int height_;
};

/// The text drawn at each (page, y), joined in drawing order, blanks kept.
struct PrintedLine {
    int page;
    int y;
    std::string text;
};

// Starts a new line whenever page or y changes from the call before, so it relies on the device
// drawing line by line. Lines on which nothing is drawn do not appear.
std::vector<PrintedLine> Lines(const FakeSurface& surface) {
    std::vector<PrintedLine> lines;
    for (const Drawn& d : surface.drawn) {
        if (lines.empty() || lines.back().page != d.page || lines.back().y != d.y)
            lines.push_back({d.page, d.y, {}});
        lines.back().text += d.text;
    }
    return lines;
}

std::vector<ResultRow> WorkedExampleRows() {
    return {{"and", "1", "   20.00%"},
            {"cat", "1", "   20.00%"},
            {"dog", "1", "   20.00%"},
            {"the", "2", "   40.00%"}};
}

// The words start with a small "w", which no heading line does; linesPerPage uses this to tell
// rows from headings.
std::vector<ResultRow> NumberedRows(int count) {
    std::vector<ResultRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"w" + std::to_string(i), "1", "    1.00%"});
    return rows;
}

// Sized by the pages started and not by the pages drawn on, so a page left empty shows up as a 0
// at the end.
std::vector<int> LinesPerPage(const FakeSurface& surface) {
    std::vector<int> perPage(surface.page + 1, 0);
    for (const PrintedLine& line : Lines(surface))
        ++perPage[line.page];
    return perPage;
}

} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void longWordMovesLaterFields();
    void rowWiderThanPageContinuesAtLeftEdge();
    void pieceAtRightEdge_data();
    void pieceAtRightEdge();
    void cutsBetweenCodePoints();
    void characterWiderThanPageStillPrints();
    void longTextIsNotMeasuredOverAndOver();
    void linesPerPage_data();
    void linesPerPage();
    void lastLineFillingPageLeavesEmptyPage();
    void emptyLineAdvancesByCellHeight();
    void tab_data();
    void tab();
    void tabBeyondPageEndsLine();
    void formFeedStartsPage();
    void carriageReturnOnlyDraws();
};

void TestReportLayout::workedExample() {
    FakeSurface surface(1000, 1000);
    DrawReport(surface, ReportLines(ResultsColumnCaptions(), WorkedExampleRows()));

    auto blanks = [](std::size_t n) { return std::string(n, ' '); };
    const std::vector<std::string> expected{
        "Zuri Davoviv Report ",
        "___________________ ",
        "Words" + blanks(26) + "Count" + blanks(26) + "Percentage" + blanks(21),
        "and" + blanks(28) + "1" + blanks(30) + "   20.00%" + blanks(21),
        "cat" + blanks(28) + "1" + blanks(30) + "   20.00%" + blanks(21),
        "dog" + blanks(28) + "1" + blanks(30) + "   20.00%" + blanks(21),
        "the" + blanks(28) + "2" + blanks(30) + "   40.00%" + blanks(21),
    };
    std::vector<PrintedLine> lines = Lines(surface);
    QCOMPARE(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].page, 0);
        QCOMPARE(lines[i].y, static_cast<int>(i) * kLineHeight);
        QCOMPARE(lines[i].text, expected[i]);
    }
    // Each piece is drawn by itself where the one before it ended.
    std::vector<int> rowXs;
    for (const Drawn& d : surface.drawn)
        if (d.y == 3 * kLineHeight)
            rowXs.push_back(d.x);
    // A field is padded to 30 characters and followed by a blank sent as a piece of its own: word
    // at 0, blank at 300, count at 310, blank at 610, percentage at 620.
    QCOMPARE(rowXs, (std::vector<int>{0, 300, 310, 610, 620}));
    QCOMPARE(surface.page, 0);
}

void TestReportLayout::longWordMovesLaterFields() {
    std::vector<ResultRow> rows = WorkedExampleRows();
    rows[1].word = std::string(35, 'x');
    FakeSurface surface(2000, 1000);
    DrawReport(surface, ReportLines(ResultsColumnCaptions(), rows));

    std::vector<PrintedLine> lines = Lines(surface);
    QCOMPARE(lines[3].text.find('1'), std::size_t{31});
    QCOMPARE(lines[4].text.substr(0, 35), std::string(35, 'x'));
    // The word is 5 characters longer than its field of 30 and is not cut, so the count moves from
    // column 31 to 36. The percentage moves by the same 5, and the row grows from 92 to 97
    // characters.
    QCOMPARE(lines[4].text.find('1'), std::size_t{36});
    // 62 is the usual start of the percentage field, 5 the shift, and 8 the place of the sign
    // within "   20.00%".
    QCOMPARE(lines[4].text.find('%'), std::size_t{62 + 5 + 8});
    QCOMPARE(lines[4].text.size(), std::size_t{97});
}

void TestReportLayout::rowWiderThanPageContinuesAtLeftEdge() {
    // 80 characters to a line: the percentage field (from column 62) is cut after 18.
    FakeSurface surface(800, 1000);
    DrawReport(surface, ReportLines(ResultsColumnCaptions(), WorkedExampleRows()));

    std::vector<PrintedLine> lines = Lines(surface);
    // Title and underline fit on one line each; the captions and the four rows take two lines
    // each, 12 in all.
    QCOMPARE(lines.size(), std::size_t{2 + 2 + 4 * 2});
    QCOMPARE(lines[2].text, JoinPieces(ReportLines(ResultsColumnCaptions(), {})[2]).substr(0, 80));
    // The caption line is 93 characters long, one more than a result row, so 13 are left after the
    // first 80.
    QCOMPARE(lines[3].text, std::string(13, ' '));
    const PrintedLine& row = lines[4];
    const PrintedLine& rest = lines[5];
    QCOMPARE(row.text, "and" + std::string(28, ' ') + "1" + std::string(30, ' ') + "   20.00%" +
                           std::string(9, ' '));
    // The percentage field is 30 characters long. 18 of them fit in columns 62 to 79, and the 12
    // carried over are all padding.
    QCOMPARE(rest.text, std::string(12, ' '));
    QCOMPARE(rest.y, row.y + kLineHeight);
    const Drawn& continuation = surface.drawn[surface.drawn.size() - 1];
    QCOMPARE(continuation.x, 0);
    QCOMPARE(lines[6].y, rest.y + kLineHeight);
}

// The second piece is 40 units wide. At width 100 it ends exactly on the edge; at 99 only "ghi"
// fits, ending at 90; at 65 not even "g" fits, as it would end at 70.
void TestReportLayout::pieceAtRightEdge_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("nextLine");
    // "abcdef" ends at x = 60, then "ghij" is sent.
    QTest::newRow("reaching the edge exactly fits") << 100 << "abcdefghij"
                                                    << "";
    QTest::newRow("one unit short: last character moves") << 99 << "abcdefghi"
                                                          << "j";
    QTest::newRow("room for none: whole piece moves") << 65 << "abcdef"
                                                      << "ghij";
}

void TestReportLayout::pieceAtRightEdge() {
    QFETCH(int, width);
    QFETCH(QString, firstLine);
    QFETCH(QString, nextLine);
    FakeSurface surface(width, 1000);
    TextPrintDevice device(surface);
    device.Write("abcdef");
    device.Write("ghij");

    std::vector<PrintedLine> lines = Lines(surface);
    QCOMPARE(lines[0].text, firstLine.toStdString());
    if (nextLine.isEmpty()) {
        QCOMPARE(lines.size(), std::size_t{1});
        // A piece that ends on the edge leaves the position there; the device does not start a new
        // line until there is more to print.
        QCOMPARE(device.x(), 100);
        return;
    }
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(lines[1].text, nextLine.toStdString());
    QCOMPARE(lines[1].y, kLineHeight);
    QCOMPARE(surface.drawn.back().x, 0);
    QCOMPARE(device.x(), 10 * nextLine.size());
}

void TestReportLayout::cutsBetweenCodePoints() {
    FakeSurface surface(40, 1000);
    TextPrintDevice device(surface);
    // Four characters fit in 40 units, and here they take 8 bytes. A cut made by counting bytes
    // would come too early or split a character, so the line must end after the euro sign.
    device.Write("\xC3\xA9t\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"); // é t é € 😀 z
    std::vector<PrintedLine> lines = Lines(surface);
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(lines[0].text, std::string("\xC3\xA9t\xC3\xA9\xE2\x82\xAC"));
    QCOMPARE(lines[1].text, std::string("\xF0\x9F\x98\x80z"));
}

// No character fits on a page 5 units wide, yet each line must take at least one, or the device
// would never get to the end of the text.
void TestReportLayout::characterWiderThanPageStillPrints() {
    FakeSurface surface(5, 1000);
    TextPrintDevice device(surface);
    device.Write("abc");
    device.EndLine();
    std::vector<PrintedLine> lines = Lines(surface);
    QCOMPARE(lines.size(), std::size_t{3});
    QCOMPARE(lines[0].text, "a");
    QCOMPARE(lines[2].text, "c");
    QCOMPARE(lines[2].y, 2 * kLineHeight);
}

void TestReportLayout::longTextIsNotMeasuredOverAndOver() {
    // A word edited in place can be as long as the user likes: it fills line after line.
    const std::string word(20000, 'a');
    FakeSurface surface(800, 1000000);
    TextPrintDevice device(surface);
    device.Write(word);
    std::vector<PrintedLine> lines = Lines(surface);
    QCOMPARE(lines.size(), std::size_t{250});
    for (const PrintedLine& line : lines)
        QCOMPARE(line.text.size(), std::size_t{80});
    // Allows 20 measurements a line on average. Trying one character more or less at a time could
    // take up to 80 for a line, so the device has to close in on the cut in larger steps.
    QVERIFY2(surface.measures < 250 * 20, std::to_string(surface.measures).c_str());
}

// The first three heights, 660, 661 and 681, all hold 30 whole lines, so they must give the same
// pages. The last, 137, holds 6 and leaves room for just two rows below the headings.
void TestReportLayout::linesPerPage_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("a whole number of lines") << 22 * 30;
    QTest::newRow("one unit more") << 22 * 30 + 1;
    QTest::newRow("one unit short of another line") << 22 * 31 - 1;
    QTest::newRow("small page") << 22 * 6 + 5;
}

void TestReportLayout::linesPerPage() {
    QFETCH(int, height);
    const int fit = height / kLineHeight;
    // A page takes one line fewer than would fit. The first has three heading lines and so fit - 4
    // rows, two more pages take fit - 1 each, and 2 rows are left over. With fit = 6 that is 2 +
    // 10 + 2 = 14 rows.
    const int rows = (fit - 4) + 2 * (fit - 1) + 2;
    FakeSurface surface(1000, height);
    DrawReport(surface, ReportLines(ResultsColumnCaptions(), NumberedRows(rows)));

    std::vector<int> perPage = LinesPerPage(surface);
    QCOMPARE(perPage.size(), std::size_t{4});
    QCOMPARE(perPage[0], 3 + fit - 4);
    QCOMPARE(perPage[1], fit - 1);
    QCOMPARE(perPage[2], fit - 1);
    QCOMPARE(perPage[3], 2);
    // Every page starts at its top; the lowest line leaves at least one line height free.
    for (const PrintedLine& line : Lines(surface)) {
        QVERIFY(line.y % kLineHeight == 0);
        QVERIFY(line.y + 2 * kLineHeight <= height);
    }
    for (const PrintedLine& line : Lines(surface))
        if (line.page > 0 && line.y == 0)
            QVERIFY(line.text.starts_with('w'));
}

void TestReportLayout::lastLineFillingPageLeavesEmptyPage() {
    const int height = 22 * 20;
    const int fit = height / kLineHeight;
    FakeSurface surface(1000, height);
    // With fit = 20 this makes 16 + 19 = 35 rows, exactly two full pages.
    DrawReport(surface, ReportLines(ResultsColumnCaptions(), NumberedRows(fit - 4 + fit - 1)));
    // The page turns when a line ends and leaves too little room, not when the next line is drawn.
    // The last row therefore starts a third page that stays empty.
    QCOMPARE(surface.page, 2);
    QCOMPARE(LinesPerPage(surface), (std::vector<int>{fit - 1, fit - 1, 0}));

    FakeSurface oneShort(1000, height);
    // One row fewer leaves room for a line on the second page, so no further page is started.
    DrawReport(oneShort, ReportLines(ResultsColumnCaptions(), NumberedRows(fit - 4 + fit - 2)));
    QCOMPARE(oneShort.page, 1);
}

void TestReportLayout::emptyLineAdvancesByCellHeight() {
    FakeSurface surface(1000, 1000);
    TextPrintDevice device(surface);
    device.Write("a\n\n\nb");
    // The first line end closes a line with text and moves down 22; the two after it close empty
    // lines and move down 17 each, so "b" lands at 22 + 34 = 56.
    QCOMPARE(device.y(), kLineHeight + 2 * kCellHeight);
    QCOMPARE(surface.drawn.back().y, kLineHeight + 2 * kCellHeight);
    QCOMPARE(device.lineHeight(), kLineHeight);
}

void TestReportLayout::tab_data() {
    QTest::addColumn<int>("charWidth");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("x");
    // Tab stops every 8 average character widths: 80 units.
    QTest::newRow("from the left edge") << 10 << "" << 80;
    QTest::newRow("from inside the first stop") << 10 << "abc" << 80;
    QTest::newRow("from a stop") << 10 << "abcdefgh" << 160;
    QTest::newRow("past a stop") << 10 << "abcdefghi" << 160;
    // The character ends at 79, one unit before the stop at 80. The tab passes over a stop that
    // close and goes to 160. The stops stay 80 apart, since they follow the average width, which
    // the test leaves at 10.
    QTest::newRow("one unit before a stop skips it") << 79 << "q" << 160;
}

void TestReportLayout::tab() {
    QFETCH(int, charWidth);
    QFETCH(QString, before);
    QFETCH(int, x);
    FakeSurface surface(1000, 1000);
    surface.charWidth = charWidth;
    TextPrintDevice device(surface);
    // A tab draws nothing itself, so the "z" after it shows where it led.
    device.Write(before.toStdString() + "\tz");
    QCOMPARE(surface.drawn.back().text, "z");
    QCOMPARE(surface.drawn.back().x, x);
    QCOMPARE(surface.drawn.back().y, 0);
}

void TestReportLayout::tabBeyondPageEndsLine() {
    FakeSurface surface(150, 1000);
    TextPrintDevice device(surface);
    // The text ends at 80 and the next stop, 160, lies past the edge at 150. The tab then ends the
    // line and is used up by that: "z" stands at 0 on the next line and not at its first stop.
    device.Write("abcdefgh\tz");
    QCOMPARE(surface.drawn.back().text, "z");
    QCOMPARE(surface.drawn.back().x, 0);
    QCOMPARE(surface.drawn.back().y, kLineHeight);

    // A stop that falls exactly on the edge is still on the page, so the device stays on the line.
    FakeSurface exact(160, 1000);
    TextPrintDevice exactDevice(exact);
    exactDevice.Write("abcdefgh\t");
    QCOMPARE(exactDevice.x(), 160);
    QCOMPARE(exactDevice.y(), 0);
}

void TestReportLayout::formFeedStartsPage() {
    FakeSurface surface(1000, 1000);
    TextPrintDevice device(surface);
    // "cd" is still waiting when the form feed comes, so it must be drawn before the page turns.
    // After the turn, both x and y start again at 0.
    device.Write("ab\ncd\fef");
    QCOMPARE(surface.page, 1);
    QCOMPARE(surface.drawn.size(), std::size_t{3});
    QCOMPARE(surface.drawn[1].text, "cd");
    QCOMPARE(surface.drawn[1].page, 0);
    QCOMPARE(surface.drawn[1].y, kLineHeight);
    QCOMPARE(surface.drawn[2].text, "ef");
    QCOMPARE(surface.drawn[2].page, 1);
    QCOMPARE(surface.drawn[2].x, 0);
    QCOMPARE(surface.drawn[2].y, 0);
}

void TestReportLayout::carriageReturnOnlyDraws() {
    FakeSurface surface(1000, 1000);
    TextPrintDevice device(surface);
    // The carriage return makes the device draw the text it holds, but it does not go back to the
    // left edge: "cd" follows at 20, right after "ab", on the same line.
    device.Write("ab\rcd");
    QCOMPARE(surface.drawn.size(), std::size_t{2});
    QCOMPARE(surface.drawn[1].x, 20);
    QCOMPARE(surface.drawn[1].y, 0);
}

QTEST_GUILESS_MAIN(TestReportLayout)
#include "test_report_layout.moc"
