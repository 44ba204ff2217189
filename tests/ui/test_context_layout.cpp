// The Context window's layout rules: where it first appears (over the lower half of the main
// window, wholly on the screen) and how wide its columns are (as their content, cut to fit).
#include <QtTest>

#include "ui/context/ContextColumns.h"
#include "ui/context/ContextPlacement.h"

// Checks two layout functions against tables of numbers, with no window made. Each _data slot
// fills the rows, and QTest runs the slot of the same name once for each row, which fetches its
// columns by name and compares the result. FirstContextWindowPlace takes the screen area, the
// owner and the frame size; FitContextColumns takes the room, the content widths and a minimum.
// The declaration lets QTest carry ContextColumnWidths in its data columns.
Q_DECLARE_METATYPE(ContextColumnWidths)

class TestContextLayout : public QObject {
    Q_OBJECT
private slots:
    void firstPlace_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 1024);
        // Across: 234 + (760 - 700) / 2 = 264. Down: 205 + 560 / 2 = 485. The bottom, 485 + 490 =
        // 975, is within 1024, so nothing moves.
        QTest::newRow("fits: centred across, top at the owner's middle")
            << screen << QRect(234, 205, 760, 560) << QSize(700, 490) << QPoint(264, 485);
        QTest::newRow("odd differences round toward zero")
            << screen << QRect(100, 100, 601, 301) << QSize(200, 100) << QPoint(300, 250);
        // The owner's middle is 400 + 280 = 680, and 680 + 490 passes 1024, so the top becomes
        // 1024 - 490 = 534.
        QTest::newRow("past the bottom edge: moved up")
            << screen << QRect(234, 400, 760, 560) << QSize(800, 490) << QPoint(214, 534);
        QTest::newRow("past the right edge: moved left")
            << screen << QRect(900, 100, 700, 400) << QSize(800, 490) << QPoint(480, 300);
        QTest::newRow("past the left edge: moved right")
            << screen << QRect(-300, 100, 400, 400) << QSize(800, 490) << QPoint(0, 300);
        QTest::newRow("screen below panels: its own edges")
            << QRect(0, 30, 1024, 708) << QRect(100, 300, 760, 560) << QSize(800, 490)
            << QPoint(80, 248);
        // Fitting the bottom edge would give 430 - 490 = -60; the top edge has the last word, so
        // the result is 30.
        QTest::newRow("taller than the screen: at its top")
            << QRect(0, 30, 1024, 400) << QRect(100, 100, 760, 560) << QSize(800, 490)
            << QPoint(80, 30);
        QTest::newRow("wider than the screen: at its left edge")
            << QRect(50, 0, 600, 1024) << QRect(0, 0, 760, 560) << QSize(800, 490)
            << QPoint(50, 280);
        // The screen's own origin counts: 2900 - 20 = 2880 is pulled back to 1280 + 1920 - 800 =
        // 2400.
        QTest::newRow("second screen to the right")
            << QRect(1280, 0, 1920, 1080) << QRect(2900, 700, 760, 560) << QSize(800, 490)
            << QPoint(2400, 590);
    }
    void firstPlace() {
        QFETCH(QRect, available);
        QFETCH(QRect, owner);
        QFETCH(QSize, frame);
        QFETCH(QPoint, expected);
        const QPoint place = FirstContextWindowPlace(available, owner, frame);
        QCOMPARE(place, expected);
        // A frame larger than the screen can't lie wholly on it, so those rows check the place
        // alone.
        if (frame.width() <= available.width() && frame.height() <= available.height())
            QVERIFY(available.contains(QRect(place, frame)));
    }

    void columns_data() {
        QTest::addColumn<int>("available");
        QTest::addColumn<ContextColumnWidths>("content");
        QTest::addColumn<ContextColumnWidths>("expected");
        // Row, Left, Word, Right.
        QTest::newRow("all fit: the rest goes to Right")
            << 700 << ContextColumnWidths{50, 290, 40, 290}
            << ContextColumnWidths{50, 290, 40, 320};
        QTest::newRow("exactly fits") << 670 << ContextColumnWidths{50, 290, 40, 290}
                                      << ContextColumnWidths{50, 290, 40, 290};
        // Row and Word keep 250 of the 700, and the other 450 is halved into 225 each.
        QTest::newRow("a long phrase: Left and Right cut alike")
            << 700 << ContextColumnWidths{50, 290, 200, 290}
            << ContextColumnWidths{50, 225, 200, 225};
        QTest::newRow("odd space: Right takes the odd pixel")
            << 701 << ContextColumnWidths{50, 290, 200, 290}
            << ContextColumnWidths{50, 225, 200, 226};
        QTest::newRow("short left context: Right takes what Left leaves")
            << 600 << ContextColumnWidths{50, 100, 200, 290}
            << ContextColumnWidths{50, 100, 200, 250};
        QTest::newRow("short right context: Left takes what Right leaves")
            << 600 << ContextColumnWidths{50, 290, 200, 100}
            << ContextColumnWidths{50, 250, 200, 100};
        // Without Row, 600 is left. The contexts want more than half of it, so Word gets 300 and
        // they share the other 300.
        QTest::newRow("a very long phrase: Word gets half")
            << 650 << ContextColumnWidths{50, 290, 500, 290}
            << ContextColumnWidths{50, 150, 300, 150};
        // The contexts need just 100 of the 600, so Word may pass half and take 500.
        QTest::newRow("very long phrase, short contexts: Word gets what they leave")
            << 650 << ContextColumnWidths{50, 60, 700, 40} << ContextColumnWidths{50, 60, 500, 40};
        // The minimum of 30 outranks the room: the widths add up to 140 in a list of 100.
        QTest::newRow("narrow list: no column below the minimum")
            << 100 << ContextColumnWidths{50, 290, 40, 290} << ContextColumnWidths{50, 30, 30, 30};
    }
    void columns() {
        QFETCH(int, available);
        QFETCH(ContextColumnWidths, content);
        QFETCH(ContextColumnWidths, expected);
        const ContextColumnWidths widths = FitContextColumns(available, content, 30);
        QCOMPARE(widths.row, expected.row);
        QCOMPARE(widths.left, expected.left);
        QCOMPARE(widths.word, expected.word);
        QCOMPARE(widths.right, expected.right);
    }
};

QTEST_MAIN(TestContextLayout)
#include "test_context_layout.moc"
