// The Compare window's rules below its widgets: which files a folder gives, the list of texts
// and their parts in a keyword comparison, the tables' orders, the
// strongest keywords for the picture, and where the window first stands.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/compare/keyword_selection.h"
#include "platform/collation.h"
#include "platform/errors.h"
#include "ui/compare/ComparableFiles.h"
#include "ui/compare/CompareOrders.h"
#include "ui/compare/ComparePlacement.h"
#include "ui/compare/ComparedTexts.h"
#include "ui/compare/KeywordBars.h"

namespace {

// Fills what the picture's tests read and leaves the rest at its defaults. The sign is not derived
// from `logRatio`, so a caller must pass two that agree.
lexiquant::Keyword KeywordOf(const std::string& word, double logRatio, bool negative) {
    lexiquant::Keyword keyword;
    keyword.word = word;
    keyword.measures.logRatio = logRatio;
    keyword.measures.sign =
        negative ? lexiquant::KeywordSign::Negative : lexiquant::KeywordSign::Positive;
    keyword.figures.logRatio = std::to_string(logRatio);
    return keyword;
}

// Reduces bars to their words, so one comparison checks both the choice and the order.
std::vector<std::string> WordsOf(const std::vector<KeywordBar>& bars) {
    std::vector<std::string> words;
    for (const KeywordBar& bar : bars)
        words.push_back(bar.word);
    return words;
}

} // namespace

// These tests call plain functions and the list of texts directly, without building a window. The
// two with folders make their own temporary one, so no test depends on what another left.
class TestCompareRules : public QObject {
    Q_OBJECT

private slots:
    void comparableFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("comparable");
        // The name serves as the row's name too, so a failure says which one was misjudged. Upper
        // case counts the same as lower case.
        for (const char* name :
             {"a.txt", "B.TXT", "server.log", "page.html", "page.HTM", "x.xhtml", "book.pdf",
              "letter.docx", "notes.odt", "novel.epub", "read.md", "read.markdown", "bible.counts"})
            QTest::newRow(name) << QString(name) << true;
        // "txt" has no dot and so no suffix, and in ".txt.bak" it is the last suffix that decides.
        for (const char* name :
             {"picture.png", "archive.zip", "README", "data.csv", "txt", "sheet.xlsx", ".txt.bak"})
            QTest::newRow(name) << QString(name) << false;
    }
    void comparableFileNames() {
        QFETCH(QString, name);
        QFETCH(bool, comparable);
        QCOMPARE(IsComparableFileName(name), comparable);
    }

    // Only the folder's own comparable files, hidden ones left out, in the file manager's order.
    void aFolderGivesItsComparableFilesInOrder() {
        QTemporaryDir dir;
        for (const char* name : {"b10.txt", "b9.txt", "A.md", "skip.png", ".hidden.txt"}) {
            QFile file(dir.filePath(name));
            // Opening for writing is enough to create the file. They all stay empty, so the choice
            // rests on the names.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkpath("inner"));
        // A comparable file one level down, to show that the search does not go into subfolders.
        QFile inner(dir.filePath("inner/deep.txt"));
        QVERIFY(inner.open(QIODevice::WriteOnly));
        // Numbers inside names are ordered by value, so b9 comes before b10, where a plain
        // comparison of characters would put b10 first.
        QCOMPARE(
            ComparableFilesInFolder(dir.path()),
            (QStringList{dir.filePath("A.md"), dir.filePath("b9.txt"), dir.filePath("b10.txt")}));
    }

    void aMissingFolderIsNamed() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("gone");
        try {
            ComparableFilesInFolder(missing);
            // Reached when nothing was thrown; without it a call that returned quietly would pass.
            QFAIL("no error");
        } catch (const lexiquant::Error& error) {
            QCOMPARE(QString(error.what()), "Cannot open folder \"" + missing + "\".");
        }
    }

    void theListStartsWithTheEditorsTextAsTheTarget() {
        ComparedTexts texts;
        QCOMPARE(texts.size(), std::size_t{1});
        QVERIFY(texts.at(0).isEditorText());
        QCOMPARE(texts.shownName(0), QString("The editor's text"));
        QCOMPARE(texts.at(0).role, KeywordRole::Target);
        // The second list runs parallel to the first: 10 words for a.txt and 20 for b.txt.
        texts.appendFiles({"/t/a.txt", "/t/b.txt"}, {10, 20});
        QCOMPARE(texts.shownName(1), QString("a.txt"));
        QCOMPARE(texts.savedName(2), QString("/t/b.txt"));
        // The editor's text already holds the target's role, so added files become references.
        QCOMPARE(texts.withRole(KeywordRole::Reference), (std::vector<std::size_t>{1, 2}));
        QCOMPARE(texts.at(2).words, std::optional<std::int64_t>(20));
    }

    void filesAlreadyListedAreNotAddedAgain() {
        ComparedTexts texts;
        texts.appendFiles({"/t/a.txt"}, {1});
        // One name is listed already, and "/t/./b.txt" is the same path as "/t/b.txt" once
        // cleaned, so four names give two.
        QCOMPARE(texts.newFiles({"/t/a.txt", "/t/b.txt", "/t/./b.txt", "/t/c.txt"}),
                 (QStringList{"/t/b.txt", "/t/c.txt"}));
    }

    // Without the editor's text the first file added is the target; put back, the editor's text
    // is the target again, at the top.
    void theEditorsTextComesBackAsTheTarget() {
        ComparedTexts texts;
        // Row 0 is the editor's text, which a new list starts with.
        texts.remove({0});
        QVERIFY(!texts.hasEditorText());
        texts.appendFiles({"/t/a.txt", "/t/b.txt"}, {1, 2});
        QCOMPARE(texts.withRole(KeywordRole::Target), (std::vector<std::size_t>{0}));
        texts.addEditorText();
        QVERIFY(texts.at(0).isEditorText());
        // The file a.txt was the target until now; it gives up the role and joins b.txt in the
        // reference, as the next check shows.
        QCOMPARE(texts.withRole(KeywordRole::Target), (std::vector<std::size_t>{0}));
        QCOMPARE(texts.withRole(KeywordRole::Reference), (std::vector<std::size_t>{1, 2}));
        // Adding it a second time changes nothing: the size stays at one editor's text and two
        // files.
        texts.addEditorText();
        QCOMPARE(texts.size(), std::size_t{3});
    }

    void removeTakesTheRowsGivenInAnyOrder() {
        ComparedTexts texts;
        texts.appendFiles({"/a", "/b", "/c", "/d"}, {1, 2, 3, 4});
        // Rows are meant as they stood before the call: 1 is "/a" and 3 is "/c", since row 0 is
        // the editor's text. The repeated 3 counts once, and 9 and -1, which are no rows, are
        // passed over.
        texts.remove({3, 1, 3, 9, -1});
        QCOMPARE(texts.size(), std::size_t{3});
        QCOMPARE(texts.savedName(1), QString("/b"));
        QCOMPARE(texts.savedName(2), QString("/d"));
    }

    void ordersKeepEqualRowsInTheirOrder() {
        const std::vector<std::int64_t> counts{2, 5, 2, 7, 5};
        // The result lists row numbers, not values: 7 stands in row 3, the two 5s in rows 1 and 4,
        // the two 2s in rows 0 and 2.
        QCOMPARE(GreatestFirst(counts), (std::vector<std::size_t>{3, 1, 4, 0, 2}));
        const std::vector<double> values{0.5, -1.0, 0.5, 2.25};
        QCOMPARE(GreatestFirst(values), (std::vector<std::size_t>{3, 0, 2, 1}));
        const lexiquant::WordCollator collator("");
        const std::vector<std::string> words{"dog", "Cat", "cat", "apple"};
        // "cat" comes before "Cat" although it stands later in the list: the collator puts the
        // lower case first, so this is no tie.
        QCOMPARE(WordsOrder(words, collator), (std::vector<std::size_t>{3, 2, 1, 0}));
    }

    // The strongest of each sign by Log Ratio, from the most positive down to the most
    // negative; equal ones in the selection's order.
    void thePictureTakesTheStrongestOfEachSign() {
        std::vector<lexiquant::Keyword> keywords{
            KeywordOf("a", 1.0, false), KeywordOf("b", 3.0, false),  KeywordOf("n1", -0.5, true),
            KeywordOf("c", 3.0, false), KeywordOf("d", 0.25, false), KeywordOf("n2", -4.0, true),
            KeywordOf("n3", -2.0, true)};
        // At most two of each sign: "b" and "c" tie at 3.0 and leave out "a" and "d"; of the
        // negatives -4.0 and -2.0 beat -0.5. The weaker "n3" is listed before "n2" because the
        // bars run downwards.
        const std::vector<KeywordBar> bars = StrongestKeywords(keywords, 2);
        QCOMPARE(WordsOf(bars), (std::vector<std::string>{"b", "c", "n3", "n2"}));
        // `place` is the index in the list passed in, which leads from a bar back to its keyword:
        // "n3" is the seventh.
        QCOMPARE(bars[2].place, std::size_t{6});
        QVERIFY(bars[3].negative && !bars[0].negative);
        // The default limit is large enough for this list, so all seven are there, in one run from
        // 3.0 down to -4.0.
        QCOMPARE(WordsOf(StrongestKeywords(keywords)),
                 (std::vector<std::string>{"b", "c", "a", "d", "n1", "n3", "n2"}));
    }

    void pictureHeadings_data() {
        QTest::addColumn<int>("positive");
        QTest::addColumn<int>("negative");
        QTest::addColumn<bool>("phrases");
        QTest::addColumn<QString>("heading");
        QTest::newRow("none") << 0 << 0 << false << "No keywords";
        QTest::newRow("no phrases") << 0 << 0 << true << "No key phrases";
        QTest::newRow("both") << 20 << 3 << false
                              << "The strongest keywords by Log Ratio: 20 positive keywords, 3 "
                                 "negative keywords";
        // A sign without bars is left out of the heading, and a count of one takes the singular.
        QTest::newRow("one positive phrase")
            << 1 << 0 << true << "The strongest key phrases by Log Ratio: 1 positive key phrase";
        QTest::newRow("negative only")
            << 0 << 1 << false << "The strongest keywords by Log Ratio: 1 negative keyword";
    }
    void pictureHeadings() {
        QFETCH(int, positive);
        QFETCH(int, negative);
        QFETCH(bool, phrases);
        QFETCH(QString, heading);
        std::vector<KeywordBar> bars;
        // The first `positive` bars are positive and the rest negative. Their words and values are
        // all alike, since the heading depends on the signs' counts.
        for (int i = 0; i < positive + negative; ++i)
            bars.push_back(KeywordBar{"w", 1, "1", i >= positive, 0});
        QCOMPARE(QString::fromStdString(KeywordPictureHeading(bars, phrases)), heading);
    }

    void theWindowFirstStandsOverTheMainWindowOnTheScreen_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 1280, 800);
        // The owner's centre is at x = 100 + 400 = 500 and y = 100 + 300 = 400; half the frame
        // less gives 200 and 200.
        QTest::newRow("centred") << QRect(100, 100, 800, 600) << QSize(600, 400)
                                 << QPoint(200, 200);
        // Centring would give x = 1100 - 300 = 800 and a right edge at 1400, so the window moves
        // left to 1280 - 600 = 680.
        QTest::newRow("kept on the right edge")
            << QRect(900, 100, 400, 300) << QSize(600, 400) << QPoint(680, 50);
        // Centring would give x = 500 - 700 = -200. No place fits 1400 pixels, so the left edge
        // wins and the start of the window stays visible.
        QTest::newRow("too wide starts at the left edge")
            << QRect(100, 100, 800, 600) << QSize(1400, 400) << QPoint(0, 200);
    }
    void theWindowFirstStandsOverTheMainWindowOnTheScreen() {
        QFETCH(QRect, owner);
        QFETCH(QSize, frame);
        QFETCH(QPoint, place);
        QCOMPARE(CentredOverOwner(QRect(0, 0, 1280, 800), owner, frame), place);
        // A size is held to nine tenths of the screen: 1280 gives 1152, while a height of 500 is
        // below the limit of 720 and stays.
        QCOMPARE(FittedToScreen(QSize(2000, 500), QSize(1280, 800)), QSize(1152, 500));
    }
};

// Runs with a QCoreApplication and no display, so nothing tested here may need widgets or fonts.
QTEST_GUILESS_MAIN(TestCompareRules)
#include "test_compare_rules.moc"
