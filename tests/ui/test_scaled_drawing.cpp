// The windows at 200 % (QT_SCALE_FACTOR=2): every picture they show has pixels of its own for
// the scale, so that nothing is a small picture blown up: the tool buttons' and the OK button's
// icons, the About window's picture, and the windows drawn at twice their pixels.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "ui/Startup.h"
#include "ui/about/Unit2.h"
#include "ui/filter/Unit3.h"
#include "ui/main/Unit1.h"

class TestScaledDrawing : public QObject {
    Q_OBJECT
    StartedWindows windows;

    QWidgetList shownWindows() {
        return {windows.form1.get(), windows.aboutBox, windows.frmFilter};
    }

private slots:
    void init() {
        windows = StartWindows();
        windows.aboutBox->show();
        windows.frmFilter->show();
    }
    void cleanup() { windows = {}; }

    void windowsDrawAtTheScale() {
        for (QWidget* window : shownWindows()) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->devicePixelRatio(), 2.0);
            const QPixmap drawn = window->grab();
            QCOMPARE(drawn.size(), window->size() * 2);
        }
    }

    void iconsHavePixelsForTheScale() {
        QStringList blurred;
        int icons = 0;
        for (QWidget* window : shownWindows())
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                if (button->icon().isNull())
                    continue;
                ++icons;
                const QPixmap pixels = button->icon().pixmap(button->iconSize(), 2.0);
                if (pixels.size() != button->iconSize() * 2)
                    blurred << button->objectName();
            }
        QVERIFY(icons >= 9); // the tool band's eight and the filter window's OK
        QVERIFY2(blurred.isEmpty(), qPrintable(blurred.join(QStringLiteral(", "))));
    }

    void picturesHavePixelsForTheScale() {
        QStringList blurred;
        for (QWidget* window : shownWindows())
            for (QLabel* label : window->findChildren<QLabel*>()) {
                const QPixmap picture = label->pixmap();
                if (!picture.isNull() && picture.devicePixelRatio() < 2.0)
                    blurred << label->objectName();
            }
        QVERIFY2(blurred.isEmpty(), qPrintable(blurred.join(QStringLiteral(", "))));
        QVERIFY(!windows.aboutBox->Image1->pixmap().isNull());
    }
};

int main(int argc, char** argv) {
    // Before the application object, which reads the scale once.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScaledDrawing test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scaled_drawing.moc"
