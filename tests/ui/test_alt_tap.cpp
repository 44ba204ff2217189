// Alt pressed and released alone takes the keyboard to the menu; Alt as part of a chord, or with
// the mouse used meanwhile, does not.
#include <QTest>

#include "ui/main/AltTap.h"

class TestAltTap : public QObject {
    Q_OBJECT
private slots:
    // Steps: "+Alt" presses a key, "-Alt" releases it, "+Alt~" is a repeated press, "+Shift+Alt"
    // presses Alt with Shift held, "mouse" is a mouse button. The last release decides.
    void tap_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("tap");
        QTest::newRow("Alt alone") << QStringList{"+Alt", "-Alt"} << true;
        QTest::newRow("Alt held long") << QStringList{"+Alt", "+Alt~", "+Alt~", "-Alt"} << true;
        QTest::newRow("Alt+Backspace")
            << QStringList{"+Alt", "+Backspace", "-Backspace", "-Alt"} << false;
        QTest::newRow("Alt+Backspace, Alt still held long")
            << QStringList{"+Alt", "+Backspace", "-Backspace", "+Alt~", "-Alt"} << false;
        QTest::newRow("Shift held before Alt") << QStringList{"+Shift+Alt", "-Alt"} << false;
        QTest::newRow("a mouse button meanwhile") << QStringList{"+Alt", "mouse", "-Alt"} << false;
        QTest::newRow("another key released meanwhile")
            << QStringList{"+Alt", "-Shift", "-Alt"} << false;
        QTest::newRow("a chord first, then Alt alone")
            << QStringList{"+Alt", "+Backspace", "-Backspace", "-Alt", "+Alt", "-Alt"} << true;
    }
    void tap() {
        QFETCH(QStringList, steps);
        QFETCH(bool, tap);
        const auto keyOf = [](const QString& name) {
            return name == "Alt"     ? Qt::Key_Alt
                   : name == "Shift" ? Qt::Key_Shift
                                     : Qt::Key_Backspace;
        };
        AltTap alt;
        bool last = false;
        for (QString step : steps) {
            if (step == "mouse") {
                alt.interrupt();
            } else if (step.startsWith('-')) {
                last = alt.keyReleased(keyOf(step.mid(1)));
            } else {
                const bool repeat = step.endsWith('~');
                const bool shift = step.startsWith("+Shift+");
                step.remove('~');
                const QString key = step.section('+', -1);
                alt.keyPressed(keyOf(key),
                               (shift ? Qt::ShiftModifier : Qt::NoModifier) |
                                   (key == "Alt" ? Qt::AltModifier : Qt::NoModifier),
                               repeat);
            }
        }
        QCOMPARE(last, tap);
    }
};

QTEST_GUILESS_MAIN(TestAltTap)
#include "test_alt_tap.moc"
