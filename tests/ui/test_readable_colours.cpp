// Readable text colours in any theme: the contrast of two colours (a translucent one blended
// over the background), and the windows' own colour kept where it reads, the theme's or black
// or white otherwise.
#include <QTest>

#include "ui/common/ReadableColours.h"

// Checks two colour functions against tables: each _data slot fills rows, and the slot of the same
// name runs once per row. The ratio is compared within 0.06, because the expected figures are
// rounded, while the chosen colour must match exactly. The second table walks the order of choice:
// the own colour if it reaches the least contrast, then the fallback, then black or white.
class TestReadableColours : public QObject {
    Q_OBJECT
private slots:
    void contrastRatio_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black: the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("a colour on itself") << QColor(0, 0, 128) << QColor(0, 0, 128) << 1.0;
        QTest::newRow("grey 0x80 on white")
            << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << 3.95;
        QTest::newRow("navy on white") << QColor(0, 0, 128) << QColor(Qt::white) << 16.0;
        // Alpha 128 lets 127/255 of the white through, which gives grey 127 and a ratio near 4.00.
        // That is still within the 0.06 allowed around 3.95, the figure for grey 0x80.
        QTest::newRow("half-transparent black on white: grey")
            << QColor(0, 0, 0, 128) << QColor(Qt::white) << 3.95;
        QTest::newRow("transparent: the background itself")
            << QColor(0, 0, 0, 0) << QColor(Qt::white) << 1.0;
    }
    void contrastRatio() {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(lexiquant::ContrastRatio(colour, background) - ratio) < 0.06,
                 qPrintable(QString::number(lexiquant::ContrastRatio(colour, background))));
    }

    void readableColour_data() {
        QTest::addColumn<QColor>("own");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("fallback");
        QTest::addColumn<double>("least");
        QTest::addColumn<QColor>("chosen");
        const QColor navy(0, 0, 128), darkTab(0x35, 0x35, 0x35), white(Qt::white), black(Qt::black),
            grey(0x80, 0x80, 0x80);
        QTest::newRow("the own colour reads: kept")
            << navy << QColor(0xef, 0xef, 0xef) << white << lexiquant::kReadableContrast << navy;
        // Navy on 0x35 grey has a ratio of only about 1.3, while the 0xee fallback reaches about
        // 10.6.
        QTest::newRow("on a dark tab: the theme's text")
            << navy << darkTab << QColor(0xee, 0xee, 0xee) << lexiquant::kReadableContrast
            << QColor(0xee, 0xee, 0xee);
        // White gives about 1.4 here and the fallback about 1.2, so both fail; black gives about
        // 15.
        QTest::newRow("neither reads: black on a light background")
            << white << QColor(0xdd, 0xdd, 0xdd) << QColor(0xcc, 0xcc, 0xcc)
            << lexiquant::kReadableContrast << black;
        QTest::newRow("neither reads: white on a dark background")
            << black << darkTab << QColor(0x20, 0x20, 0x20) << lexiquant::kReadableContrast
            << white;
        // This row and the next differ only in the limit: grey on white is 3.95, so kFaintContrast
        // must not exceed that and kReadableContrast must lie above it.
        QTest::newRow("grey reads as faint text on white")
            << grey << white << black << lexiquant::kFaintContrast << grey;
        QTest::newRow("grey is too faint for body text on white")
            << grey << white << black << lexiquant::kReadableContrast << black;
    }
    void readableColour() {
        QFETCH(QColor, own);
        QFETCH(QColor, background);
        QFETCH(QColor, fallback);
        QFETCH(double, least);
        QFETCH(QColor, chosen);
        QCOMPARE(lexiquant::ReadableColour(own, background, fallback, least), chosen);
    }
};

// QColor needs no GUI application, so a core application is enough.
QTEST_GUILESS_MAIN(TestReadableColours)
#include "test_readable_colours.moc"
