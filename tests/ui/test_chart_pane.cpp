// The Chart tab through the window: what it shows before and after a count (and without a bar),
// the Bars label's key, the bars against the table (its sort, its edits, the choice of bars,
// scrolling), a click on a bar, the statistics and their wrapped values, the saved picture and
// the colours of a dark theme.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

#include "platform/errors.h"
#include "ui/Startup.h"
#include "ui/chart/BarChart.h"
#include "ui/chart/ChartDrawing.h"
#include "ui/chart/ChartPane.h"
#include "ui/chart/StatisticsPanel.h"
#include "ui/common/UserLocale.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

/// Words w1 ... wN, word k occurring k times: N rows, every count different.
QString Staircase(int words) {
    // Word k is appended k times, each copy with a trailing space to separate it. Staircase(3)
    // gives "w1 w2 w2 w3 w3 w3 ", and Staircase(120) gives 120 rows without ties, so the bar at
    // index i, counted from 0, must be w(120 - i). The bar numbers used in the tests below rest on
    // that.
    QString text;
    for (int k = 1; k <= words; ++k)
        for (int i = 0; i < k; ++i)
            text += QStringLiteral("w%1 ").arg(k);
    return text;
}

} // namespace

class TestChartPane : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Borrowed from windows, like pane below: both point into objects that cleanup destroys, and
    // init sets them again before the next test.
    TForm1* form = nullptr;
    ChartPane* pane = nullptr;
    QTemporaryDir dir;

    // Clearing first makes the pasted text the whole content of the editor. The tests read the
    // bars as soon as this returns, so CountModeClick has to come back with the count finished. A
    // phraseLength of 1 counts words, 2 counts pairs.
    void count(const QString& text, int phraseLength = 1) {
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(text);
        form->CountModeClick(phraseLength);
    }
    QStringList barLabels() const {
        QStringList labels;
        for (const lexiquant::ChartBar& bar : pane->shownBars())
            labels << QString::fromStdString(bar.label);
        return labels;
    }
    // Joins label and value as "label: value", so one comparison covers the wording, the number
    // format and the order of the lines.
    QStringList statistics() const {
        QStringList lines;
        for (const lexiquant::FigureLine& line : pane->statistics()->lines())
            lines << QString::fromStdString(line.label + ": " + line.value);
        return lines;
    }
    // findText gives -1 for a number that is not in the list, and setting that index would clear
    // the choice, so pass a number the list offers, such as 10 or 100.
    void chooseBars(int bars) {
        pane->barsChoice()->setCurrentIndex(pane->barsChoice()->findText(QString::number(bars)));
    }
    // The point is in the chart's own coordinates, for scrolling as well as for the click. The bar
    // is brought into view first, as a user would have to do.
    void clickBar(std::size_t bar) {
        const QPoint at = pane->chart()->barRect(bar).center();
        pane->chartArea()->ensureVisible(at.x(), at.y());
        QTest::mouseClick(pane->chart(), Qt::LeftButton, Qt::NoModifier, at);
    }

private slots:
    void init() {
        windows = StartWindows();
        form = windows.form1.get();
        pane = form->ChartPane1;
        // A fixed size keeps the checks that depend on the view's height, such as whether the bars
        // need scrolling, the same from run to run.
        form->resize(789, 555);
        // The first activation brings the Words tab to the front: it is over before a test.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Runs after a failed test too. The palette belongs to the whole application, so without the
    // reset the dark colours of savedPicture and darkTheme would reach later tests.
    void cleanup() {
        windows = {};
        QApplication::setPalette(QPalette());
    }

    void beforeTheFirstCountTheTabSaysHow() {
        QCOMPARE(form->PageControl1->tabText(2), QString("Chart"));
        QVERIFY(form->PageControl1->widget(2)->isAncestorOf(pane));
        // The tab has to be in front before the hint is checked, because isVisible is false for a
        // widget on a page that is not shown.
        form->PageControl1->setCurrentIndex(2);
        // Found by its object name, which therefore has to stay the same in the pane.
        auto* hint = pane->findChild<QLabel*>("ChartHint");
        QVERIFY(hint && hint->isVisible());
        QCOMPARE(hint->text(), QString("Count Words to see the chart."));
        QVERIFY(!pane->saveButton()->isEnabled());
        QCOMPARE(pane->barsChoice()->currentText(), QString("20"));
        QCOMPARE(pane->barsChoice()->count(), 4);
    }

    // The Bars label shows no underlined access key, as the menus show none, and Alt+B still
    // takes the keyboard to the choice, without the menu that Alt alone opens.
    void barsLabelKeyWithoutUnderline_data() {
        QTest::addColumn<bool>("altReleasedFirst");
        QTest::newRow("B released first") << false;
        QTest::newRow("Alt released first") << true;
    }
    void barsLabelKeyWithoutUnderline() {
        QFETCH(bool, altReleasedFirst);
        form->PageControl1->setCurrentIndex(2);
        QCoreApplication::processEvents();
        auto* label = pane->findChild<QLabel*>("BarsLabel");
        QVERIFY(label && label->isVisible());
        QCOMPARE(label->buddy(), pane->barsChoice());
        QLabel plain("Bars:", label->parentWidget()); // a label without an access key at all
        plain.resize(label->size());
        QCOMPARE(label->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 plain.grab().toImage().convertToFormat(QImage::Format_RGB32));

        bool menuShown = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, form->File1, [&] {
            if (form->File1->isVisible()) {
                menuShown = true;
                form->File1->close();
            }
        });
        poll.start(5);
        QWindow* system = form->windowHandle();
        QTest::keyPress(system, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyPress(system, Qt::Key_B, Qt::AltModifier);
        if (altReleasedFirst) {
            QTest::keyRelease(system, Qt::Key_Alt, Qt::NoModifier);
            QTest::keyRelease(system, Qt::Key_B, Qt::NoModifier);
        } else {
            QTest::keyRelease(system, Qt::Key_B, Qt::AltModifier);
            QTest::keyRelease(system, Qt::Key_Alt, Qt::NoModifier);
        }
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), pane->barsChoice());
        QVERIFY(!menuShown);
    }

    void countShowsBarsAndStatistics_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("phraseLength");
        QTest::addColumn<QStringList>("bars");
        QTest::addColumn<QStringList>("lines");
        // Case is ignored, so the five words make three rows: cat 2, the 2, saw 1. That gives 3 /
        // 5 = 0.6000, and one word of three occurring once is 33.33%. "cat" comes before "The" at
        // the same count, and each label has the spelling met first in the text.
        QTest::newRow("words: ties in word order")
            << "The cat saw the CAT" << 1 << QStringList{"cat", "The", "saw"}
            << QStringList{"Total Word Count: 5",       "Total Unique Words: 3",
                           "Type/Token Ratio: 0.6000",  "Hapax Legomena: 1 (33.33%)",
                           "Average Word Length: 3.00", "Longest Word: cat (3 characters)"};
        // The full stop ends a phrase, so "B. b" is not counted and four pairs remain: "a b", "b
        // A", "A B" and "b c". "A B" joins "a b", leaving three rows: 3 / 4 = 0.7500, with two of
        // three occurring once. Phrases have no lines for word length or longest word.
        QTest::newRow("phrases") << "a b A B. b c" << 2 << QStringList{"a b", "b A", "b c"}
                                 << QStringList{"Total Phrase Count: 4", "Total Unique Phrases: 3",
                                                "Type/Token Ratio: 0.7500",
                                                "Hapax Legomena: 2 (66.67%)"};
        // With nothing counted the ratios read zero instead of dividing by zero, and the longest
        // word has no line. The picture can still be saved, as the shared checks below demand of
        // this row too.
        QTest::newRow("no word") << "!!! ???" << 1 << QStringList{}
                                 << QStringList{"Total Word Count: 0", "Total Unique Words: 0",
                                                "Type/Token Ratio: 0.0000",
                                                "Hapax Legomena: 0 (0.00%)",
                                                "Average Word Length: 0.00"};
    }
    void countShowsBarsAndStatistics() {
        QFETCH(QString, text);
        QFETCH(int, phraseLength);
        QFETCH(QStringList, bars);
        QFETCH(QStringList, lines);
        count(text, phraseLength);
        QCOMPARE(form->PageControl1->currentIndex(), 1); // Count Words still shows the table
        QCOMPARE(barLabels(), bars);
        QCOMPARE(statistics(), lines);
        QVERIFY(pane->saveButton()->isEnabled());
        form->PageControl1->setCurrentIndex(2);
        // Lets the pending layout and show events run, so that visibility and the cutting of
        // values are judged on the final sizes.
        QCoreApplication::processEvents();
        QVERIFY(pane->chart()->isVisible());
        QVERIFY(pane->statistics()->isVisible());
        // Indexing `lines` with the panel's line number is in range because the two lists have
        // just compared equal.
        for (std::size_t line = 0; line < pane->statistics()->lines().size(); ++line)
            QVERIFY2(!pane->statistics()->isCut(line), qPrintable(lines[int(line)]));
    }

    // At its natural size (here below its widest) the panel holds every value whole, whatever
    // fractions of a pixel the texts measure.
    void statisticsFitTheirNaturalSize() {
        // A panel on its own, outside the window, so that no layout gives it more room than it
        // asks for.
        StatisticsPanel panel;
        for (int k = 0; k < 300; ++k) {
            // The digits vary with k to give many different text widths: k = 1 makes "7 (1.11%)"
            // and k = 299 makes "2093 (99.39%)". Adding 10 keeps two digits after the point. A
            // size hint that rounded a width down would cut a value in some of these rounds.
            const std::string hapax = std::to_string(k * 7) + " (" + std::to_string(k % 100) + "." +
                                      std::to_string(10 + k % 90) + "%)";
            panel.setLines({{"Total Unique Phrases", std::to_string(k * 13)},
                            {"Hapax Legomena", hapax},
                            {"Longest Word", std::string(1 + k % 8, 'w') + " (9 characters)"}});
            // The hint depends on the lines just set, so it has to be asked for again in each
            // round.
            panel.resize(panel.sizeHint());
            for (std::size_t line = 0; line < 3; ++line)
                QVERIFY2(!panel.isCut(line), panel.lines()[line].value.c_str());
        }
    }

    // A value too wide for its row: two rows, broken at a blank outside brackets; a first part
    // wider than a row runs on into the second, cut there if need be, before the last part.
    // `widthOf` sets the width: that text's width, less half a pixel.
    void valueWraps_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("widthOf");
        QTest::addColumn<QStringList>("rows"); // when the font does not decide them
        QTest::addColumn<QString>("lastRowEnd");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << "0.6000"
                              << "0.60000" << QStringList{"0.6000"} << "0.6000" << false;
        QTest::newRow("word, then its length")
            << "Mahershalalhashbaz (18 characters)"
            << "Mahershalalhashbaz (18" << QStringList{"Mahershalalhashbaz", "(18 characters)"}
            << "(18 characters)" << false;
        QTest::newRow("the share stays together")
            << "1234567 (33.33%)"
            << "1234567 (33.3" << QStringList{"1234567", "(33.33%)"} << "(33.33%)" << false;
        QTest::newRow("a word wider than a row runs on")
            << "Zeichenkettentransformationsfunktion (36 characters)"
            << "Zeichenkettentransformations" << QStringList{} << "n (36 characters)" << false;
        QTest::newRow("a word too long for two rows is cut before its length")
            << QString(80, 'x') + " (80 characters)"
            << "xxxxxxxxxxxxxxxxxxxxxxxxx" << QStringList{} << "x\u2026 (80 characters)" << true;
        QTest::newRow("one part only, too long for two rows")
            << QString(80, '9') << "9999999999" << QStringList{} << "9\u2026" << true;
    }
    void valueWraps() {
        QFETCH(QString, value);
        QFETCH(QString, widthOf);
        QFETCH(QStringList, rows);
        QFETCH(QString, lastRowEnd);
        QFETCH(bool, cut);
        const QFontMetricsF metrics(ValueFont(QApplication::font()));
        const double width = metrics.horizontalAdvance(widthOf) - 0.5;
        const ValueRows wrapped = WrapValue(value, metrics, width);
        if (!rows.isEmpty())
            QCOMPARE(wrapped.rows, rows);
        QCOMPARE(wrapped.cut, cut);
        QVERIFY(wrapped.rows.size() == 1 || wrapped.rows.size() == 2);
        QVERIFY2(wrapped.rows.last().endsWith(lastRowEnd), qPrintable(wrapped.rows.last()));
        for (const QString& row : wrapped.rows)
            QVERIFY2(metrics.horizontalAdvance(row) <= width, qPrintable(row));
        if (!cut) // nothing left out: broken at a blank, or inside the word that runs on
            QVERIFY(wrapped.rows.join(' ') == value || wrapped.rows.join("") == value);
    }

    // The Longest Word keeps its length in view on the screen: on a second row when the word
    // takes the first, after the word's end cut with "…" when it takes both; a value cut short
    // shows whole in its tooltip.
    void longestWordKeepsItsLength_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "cat" << false;
        QTest::newRow("wider than a row") << "Zeichenkettentransformationsfunktion" << false;
        QTest::newRow("too long for two rows") << QString(80, 'x') << true;
    }
    void longestWordKeepsItsLength() {
        QFETCH(QString, word);
        QFETCH(bool, cut);
        count("a " + word);
        form->PageControl1->setCurrentIndex(2);
        QCoreApplication::processEvents();
        const QString length = QString(" (%1 characters)").arg(word.size());
        QCOMPARE(statistics().last(), "Longest Word: " + word + length);
        StatisticsPanel* panel = pane->statistics();
        const QStringList rows = panel->shownRows(5);
        QVERIFY2(rows.last().endsWith(length.mid(1)), qPrintable(rows.last()));
        QCOMPARE(panel->isCut(5), cut);
        QCOMPARE(rows.size(), word.size() > 3 ? 2 : 1);
        if (!cut)
            QCOMPARE(rows.join("").remove(' '), QString(word + length).remove(' '));
        QVERIFY(!panel->isCut(4));
        // Every row shows in the panel, the second one included.
        const QFontMetrics metrics(ValueFont(panel->font()));
        QVERIFY(panel->height() >= panel->sizeHint().height());
        QVERIFY(panel->sizeHint().height() >= 7 * metrics.height());
    }

    // The figures count hidden words, the bars only the table's rows; the separator is the
    // locale's.
    void filterAndLocale() {
        // The old value is put back before the first check, because a failing QCOMPARE leaves the
        // function at once and would otherwise leave German in the environment for later tests.
        // Each change of the variable is followed by reread, which makes the form take it up.
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", "de_DE.UTF-8");
        form->userLocale->reread();
        // "the" hides the row of "The" and "the", but the figures still count all five words: 3 /
        // 5 = 0,6000.
        form->frmFilter->appendWord("the");
        count("The cat saw the CAT");
        qputenv("LC_ALL", saved);
        form->userLocale->reread();
        QCOMPARE(barLabels(), (QStringList{"cat", "saw"}));
        QCOMPARE(statistics().mid(2, 3),
                 (QStringList{"Type/Token Ratio: 0,6000", "Hapax Legomena: 1 (33,33%)",
                              "Average Word Length: 3,00"}));
        // "cat" is 2 of all 5 words, hence 40,00%; measured against the three words left by the
        // filter it would be 66,67%. The comma is expected although the locale has already been
        // put back, so the text keeps the separator of the count.
        QCOMPARE(pane->chart()->toolTipAt(pane->chart()->barRect(0).center()),
                 QString("cat: 2, 40,00% of all words"));
    }

    // Sorting the table leaves the bars as they are; a word edited in place shows edited.
    void barsFollowTheCountsOrderAndTheEdits() {
        // Counts: c 3, b and 9 two each, a and 10 one each. In both ties the number comes before
        // the letter.
        count("b a c c b c 10 9 9");
        const QStringList bars{"c", "9", "b", "10", "a"};
        QCOMPARE(barLabels(), bars);
        form->ListView1ColumnClick(1);
        QCOMPARE(barLabels(), bars);
        form->ListView1ColumnClick(0);
        QCOMPARE(barLabels(), bars);
        // Places count from 1, so 3 is "b", the third bar. The table is sorted by another column
        // by now, so the place has to be translated into a row before the edit.
        const int row = form->resultsModel->rowAtCountPlace(3); // "b"
        form->resultsModel->setData(form->resultsModel->index(row, 0), "bee");
        QCOMPARE(barLabels(), (QStringList{"c", "9", "bee", "10", "a"}));
        // Choosing another number of bars builds them again, and the edited word has to survive
        // that. With five rows, a choice of 10 still shows five.
        chooseBars(10);
        QCOMPARE(barLabels(), (QStringList{"c", "9", "bee", "10", "a"}));
    }

    void choiceOfBarsAndScrolling() {
        count(Staircase(120));
        form->PageControl1->setCurrentIndex(2);
        QCoreApplication::processEvents();
        QCOMPARE(barLabels().size(), 20);
        QCOMPARE(barLabels().first(), QString("w120"));
        chooseBars(100);
        QCoreApplication::processEvents();
        QCOMPARE(barLabels().size(), 100);
        // The hundredth bar is w21, since 120 - 99 = 21.
        QCOMPARE(barLabels().last(), QString("w21"));
        // Tops at least 16 pixels apart put the last of a hundred bars 1584 pixels or more below
        // the first. The chart therefore has to scroll rather than squeeze its bars.
        for (std::size_t i = 1; i < 100; ++i)
            QVERIFY(pane->chart()->barRect(i).top() - pane->chart()->barRect(i - 1).top() >= 16);
        QVERIFY(pane->chartArea()->verticalScrollBar()->maximum() > 0);
        chooseBars(10);
        QCoreApplication::processEvents();
        QCOMPARE(barLabels().size(), 10);
        QCOMPARE(pane->chartArea()->verticalScrollBar()->maximum(), 0);
        // Ten bars spread over the view rather than bunch at its top.
        QVERIFY(pane->chart()->barRect(9).bottom() > pane->chartArea()->viewport()->height() / 2);
    }

    void clickOnABarShowsItsRow() {
        count(Staircase(120));
        form->ListView1ColumnClick(0); // the table in word order, the bars still by count
        form->PageControl1->setCurrentIndex(2);
        chooseBars(100);
        QCoreApplication::processEvents();
        // Index 97 counts from 0, and 120 - 97 = 23. As the table is in word order, taking the
        // bar's index for the table's row would select a different word.
        clickBar(97); // w23, far down the chart and the table
        QCOMPARE(form->PageControl1->currentIndex(), 1);
        const int row = form->ListView1->selectedRow();
        QVERIFY(row >= 0);
        QCOMPARE(form->resultsModel->rows()[std::size_t(row)].word, std::string("w23"));
        QCOMPARE(form->focusWidget(), form->ListView1);
        // The cell has to lie wholly inside the viewport, so selecting the row is not enough: the
        // table must scroll to it as well.
        const QRect cell = form->ListView1->visualRect(form->resultsModel->index(row, 0));
        QVERIFY(form->ListView1->viewport()->rect().contains(cell));
    }

    void savedPicture_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        // The extension picks the format whatever its case, and a name without one gets ".png".
        // The second column is the file that must exist afterwards.
        QTest::newRow("png") << "chart.png"
                             << "chart.png";
        QTest::newRow("svg in capitals") << "chart.SVG"
                                         << "chart.SVG";
        QTest::newRow("no extension") << "chart"
                                      << "chart.png";
    }
    void savedPicture() {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        // A dark theme is set on purpose: the white corner checked below then shows that the
        // picture does not take the screen's colours.
        QApplication::setPalette(QPalette(QColor(40, 40, 40), QColor(30, 30, 30)));
        count(Staircase(120));
        chooseBars(100);
        // Stands in for the file dialog, which would wait for a user. It refers to this function's
        // locals, so it may be called only while the function runs.
        pane->choosePictureFile = [&](QWidget*) { return dir.filePath(name); };
        pane->saveButton()->click();
        QFile file(dir.filePath(saved));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (saved.endsWith("png")) {
            const QImage image = QImage::fromData(bytes, "PNG");
            // A null image has width 0, so this also fails when the bytes are not a PNG.
            QVERIFY(image.width() >= 1600);
            QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
            // All hundred bars, however few the screen shows: runs of the bars' colour down the
            // column just right of where the bars start.
            const QRgb barColour = ChartColours::Light().bar.rgb();
            // Starts past the right edge and shrinks to the smallest x holding the bars' colour.
            // The inner loop is bounded by `left` itself, so it ends at the first hit and later
            // rows are searched only to the left of it.
            int left = image.width();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < left; ++x)
                    if (image.pixel(x, y) == barColour)
                        left = x;
            // Counts the places where the colour begins on the way down, comparing each pixel with
            // the one above, which is why y starts at 1. Bars that touched would count as one, so
            // a hundred runs also means a hundred separate bars.
            int runs = 0;
            for (int y = 1; y < image.height(); ++y)
                runs += image.pixel(left + 2, y) == barColour &&
                        image.pixel(left + 2, y - 1) != barColour;
            QCOMPARE(runs, 100);
        } else {
            QVERIFY(bytes.startsWith("<?xml"));
            for (const char* text :
                 {"w120", "w21", "Statistics", "Hapax Legomena", "The 100 most frequent words"})
                QVERIFY2(bytes.contains(text), text);
            // w20 is the 101st word, one past the choice. The "<" ties the match to a text that
            // ends there.
            QVERIFY(!bytes.contains("w20<"));
        }
    }

    // The picture's statistics wrap as the screen's do: the Longest Word's length is in the
    // picture, within its height.
    void pictureKeepsTheLongestWordsLength() {
        const QString word("Zeichenkettentransformationsfunktion");
        count("a " + word);
        pane->choosePictureFile = [&](QWidget*) { return dir.filePath("long.svg"); };
        pane->savePicture();
        QFile file(dir.filePath("long.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        // The word's end and its length on the second row, its start on the first.
        const QRegularExpressionMatch second =
            QRegularExpression("y=\"([0-9.]+)\"[^>]*>([^<]+) \\(36 characters\\)<").match(svg);
        QVERIFY(second.hasMatch());
        const QString end = second.captured(2);
        QVERIFY2(word.endsWith(end), qPrintable(end));
        QVERIFY(svg.contains(">" + word.chopped(end.size()) + "<"));
        const QRegularExpressionMatch size =
            QRegularExpression("viewBox=\"0 0 [0-9]+ ([0-9]+)\"").match(svg);
        QVERIFY(size.hasMatch());
        QVERIFY(second.captured(1).toDouble() < size.captured(1).toDouble());
    }

    // A chart without a bar says so, on the screen and as the picture's heading.
    void chartWithoutABar_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("phraseLength");
        QTest::addColumn<QString>("filtered");
        QTest::addColumn<QString>("heading");
        QTest::newRow("no word") << "!!! ???" << 1 << ""
                                 << "No words";
        QTest::newRow("every word filtered") << "The cat" << 1 << "the cat"
                                             << "No words";
        QTest::newRow("no phrase of two") << "one. two" << 2 << ""
                                          << "No phrases of 2 words";
        QTest::newRow("no phrase of five") << "one two three four\nfive six" << 5 << ""
                                           << "No phrases of 5 words";
    }
    void chartWithoutABar() {
        QFETCH(QString, text);
        QFETCH(int, phraseLength);
        QFETCH(QString, filtered);
        QFETCH(QString, heading);
        for (const QString& word : filtered.split(' ', Qt::SkipEmptyParts))
            form->frmFilter->appendWord(word);
        count(text, phraseLength);
        QCOMPARE(pane->chart()->shownBars(), std::size_t(0));
        QCOMPARE(pane->chart()->emptyText(), heading);
        pane->choosePictureFile = [&](QWidget*) { return dir.filePath("empty.svg"); };
        pane->savePicture();
        QFile file(dir.filePath("empty.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains(">" + heading.toUtf8() + "<"));
        QVERIFY(!svg.contains("most frequent"));
    }

    void pictureErrorsReachTheUser() {
        count("a b");
        pane->choosePictureFile = [&](QWidget*) { return dir.filePath("no/such/folder/c.png"); };
        try {
            // Called directly rather than through the button, so the exception reaches this catch
            // without passing through Qt's signal delivery.
            pane->savePicture();
            QFAIL("no error");
        } catch (const lexiquant::FileError& error) {
            QCOMPARE(QString(error.what()), QString("Invalid filename"));
        }
        // An empty name means that the user cancelled. The call then has to return quietly, since
        // an exception here would fail the test.
        pane->choosePictureFile = [](QWidget*) { return QString(); }; // cancelled
        pane->savePicture();
    }

    // On the screen the chart takes the colours of a list in the theme, light or dark.
    void darkTheme() {
        // The two-colour constructor takes the button colour and then the window colour. Base,
        // Text and Highlight are set separately because they are the list colours that the chart
        // is compared with.
        QPalette dark(QColor(53, 53, 53), QColor(25, 25, 25));
        dark.setColor(QPalette::Base, QColor(25, 25, 25));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        QApplication::setPalette(dark);
        count("The cat saw the CAT");
        form->PageControl1->setCurrentIndex(2);
        QCoreApplication::processEvents();
        const QImage chart = pane->chart()->grab().toImage();
        QCOMPARE(chart.pixelColor(2, 2), QColor(25, 25, 25));
        // The middle of the first bar must have the highlight colour, while the corner pixel
        // checked before it must have the list's background.
        QCOMPARE(chart.pixelColor(pane->chart()->barRect(0).center()), QColor(42, 130, 218));
        const QImage statistics = pane->statistics()->grab().toImage();
        QCOMPARE(statistics.pixelColor(2, 2), QColor(25, 25, 25));
        QCOMPARE(pane->palette().color(QPalette::Window), QColor(25, 25, 25));
        // The application palette was given 230 as its Text colour, so finding it as the pane's
        // WindowText shows the list's colours carried over to the pane's own palette.
        QCOMPARE(pane->palette().color(QPalette::WindowText), QColor(230, 230, 230));
    }
};

// Supplies main with an application object and runs the private slots. The .moc file is included
// below because the Q_OBJECT class is declared in a source file rather than a header.
QTEST_MAIN(TestChartPane)
#include "test_chart_pane.moc"
