// The filter window's band picture: a vertical gradient from white to pale blue.
#include <QtTest>

#include "ui/filter/FilterPictures.h"

// Checks that FilterGradientPicture() gives a 25 by 25 image fading downwards from white to (202,
// 216, 229), with one colour across each row.
class TestFilterPictures : public QObject {
    Q_OBJECT
private slots:
    void gradientRunsFromWhiteToPaleBlue() {
        const QImage picture = FilterGradientPicture();
        QCOMPARE(picture.size(), QSize(25, 25));
        QCOMPARE(picture.pixelColor(0, 0), QColor(255, 255, 255));
        QCOMPARE(picture.pixelColor(0, 24), QColor(202, 216, 229));
        for (int y = 0; y < 25; ++y) {
            for (int x = 1; x < 25; ++x)
                QCOMPARE(picture.pixelColor(x, y), picture.pixelColor(0, y));
            // Row 0 has no row above to compare with. Neighbouring rows may be equal, but red and
            // blue must not rise again.
            if (y > 0) {
                QVERIFY(picture.pixelColor(0, y).red() <= picture.pixelColor(0, y - 1).red());
                QVERIFY(picture.pixelColor(0, y).blue() <= picture.pixelColor(0, y - 1).blue());
            }
        }
    }
};

QTEST_MAIN(TestFilterPictures)
#include "test_filter_pictures.moc"
