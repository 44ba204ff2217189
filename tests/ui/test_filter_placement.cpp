// The first place of the filter window: centred over the main window.
#include <QtTest>

#include "ui/filter/FilterPlacement.h"

// Checks CentredOver(), which adds half the size difference to the owner's left and top edges and
// turns a negative coordinate into 0.
class TestFilterPlacement : public QObject {
    Q_OBJECT
private slots:
    void centredOver_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        // 100 + (600 - 200) / 2 = 300 and 50 + (400 - 100) / 2 = 200.
        QTest::newRow("even") << QRect(100, 50, 600, 400) << QSize(200, 100) << QPoint(300, 200);
        QTest::newRow("odd difference rounds down")
            << QRect(100, 50, 601, 401) << QSize(200, 100) << QPoint(300, 200);
        // The halves of -3 and -5 become -1 and -2, giving 99 and 98; rounding down would give 98
        // and 97.
        QTest::newRow("negative odd difference rounds toward zero")
            << QRect(100, 100, 100, 100) << QSize(103, 105) << QPoint(99, 98);
        QTest::newRow("negative result becomes 0")
            << QRect(10, 20, 100, 100) << QSize(363, 380) << QPoint(0, 0);
        // Each axis is limited alone: x is -500 + 200 = -300 and becomes 0, while y stays 30 + 150
        // = 180.
        QTest::newRow("owner off the left edge")
            << QRect(-500, 30, 600, 400) << QSize(200, 100) << QPoint(0, 180);
    }
    void centredOver() {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QCOMPARE(CentredOver(owner, size), expected);
    }
};

QTEST_MAIN(TestFilterPlacement)
#include "test_filter_placement.moc"
