// The keys of the self-drawn lists and of the lists' headings: where a key moves the keyboard
// among the chart's bars or the strip's occurrences, which keys pick, and which heading Ctrl and
// a digit click.
#include <QTest>

#include <optional>

#include "ui/common/HeadingKeys.h"
#include "ui/common/ItemKeys.h"

using Moved = std::optional<std::ptrdiff_t>;
// Makes the optional usable as a test column, since addColumn and QFETCH carry it through the
// meta-type system. An empty Moved means that the key moves nothing here, as against Moved(0), a
// move to item 0.
Q_DECLARE_METATYPE(Moved)

class TestItemKeys : public QObject {
    Q_OBJECT
private slots:
    // Positions count from 0 and a current of -1 means that the keyboard is on no item yet.
    // Staying put still gives a position: Left at 0 expects Moved(0), not an empty result, so a
    // caller can tell a key that was used from one that was not.
    void itemAfterKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<qsizetype>("current");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<Moved>("moved");
        const int none = Qt::NoModifier;
        QTest::newRow("down to the next")
            << int(Qt::Key_Down) << none << qsizetype(3) << qsizetype(10) << Moved(4);
        QTest::newRow("right as down")
            << int(Qt::Key_Right) << none << qsizetype(3) << qsizetype(10) << Moved(4);
        QTest::newRow("up to the one before")
            << int(Qt::Key_Up) << none << qsizetype(3) << qsizetype(10) << Moved(2);
        QTest::newRow("left at the first stays")
            << int(Qt::Key_Left) << none << qsizetype(0) << qsizetype(10) << Moved(0);
        QTest::newRow("down at the last stays")
            << int(Qt::Key_Down) << none << qsizetype(9) << qsizetype(10) << Moved(9);
        // With the page of 4 that itemAfterKey passes, 2 + 4 = 6.
        QTest::newRow("page down by a page")
            << int(Qt::Key_PageDown) << none << qsizetype(2) << qsizetype(10) << Moved(6);
        // 8 + 4 = 12 lies past the last position, 9, so the move is cut to 9.
        QTest::newRow("page down held at the last")
            << int(Qt::Key_PageDown) << none << qsizetype(8) << qsizetype(10) << Moved(9);
        // 2 - 4 = -2 is cut to 0.
        QTest::newRow("page up held at the first")
            << int(Qt::Key_PageUp) << none << qsizetype(2) << qsizetype(10) << Moved(0);
        QTest::newRow("home") << int(Qt::Key_Home) << none << qsizetype(7) << qsizetype(10)
                              << Moved(0);
        QTest::newRow("end") << int(Qt::Key_End) << none << qsizetype(2) << qsizetype(10)
                             << Moved(9);
        // Stepping back from -1 would give -2; a first key press must land on an item instead.
        QTest::newRow("from none, up goes to the first")
            << int(Qt::Key_Up) << none << qsizetype(-1) << qsizetype(10) << Moved(0);
        QTest::newRow("from none, end goes to the last")
            << int(Qt::Key_End) << none << qsizetype(-1) << qsizetype(10) << Moved(9);
        // Qt sets KeypadModifier on the keypad's keys, so it must not be taken for a held key as
        // Ctrl and Shift are below.
        QTest::newRow("the keypad's arrows") << int(Qt::Key_Down) << int(Qt::KeypadModifier)
                                             << qsizetype(0) << qsizetype(10) << Moved(1);
        // A count of 0 leaves no position to go to, so the result is empty and neither 0 nor -1.
        QTest::newRow("no item") << int(Qt::Key_Down) << none << qsizetype(-1) << qsizetype(0)
                                 << Moved();
        QTest::newRow("another key")
            << int(Qt::Key_A) << none << qsizetype(1) << qsizetype(10) << Moved();
        // Without Ctrl the same key would go from 1 to 5.
        QTest::newRow("with Ctrl: the window's")
            << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << qsizetype(1) << qsizetype(10)
            << Moved();
        QTest::newRow("with Shift") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << qsizetype(1)
                                    << qsizetype(10) << Moved();
    }
    void itemAfterKey() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(qsizetype, current);
        QFETCH(qsizetype, count);
        QFETCH(Moved, moved);
        // The last argument is the page size that the table's numbers rest on: with another one,
        // Page Down from 2 would no longer give 6.
        QCOMPARE(ItemAfterKey(key, modifiers, current, count, 4), moved);
    }

    void pickKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("picks");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        // The keypad's Enter arrives with KeypadModifier set, which must not stop it from picking,
        // while Alt on Return does.
        QTest::newRow("the keypad's Enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false;
    }
    void pickKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, picks);
        QCOMPARE(IsPickKey(key, modifiers), picks);
    }

    // The heading is a position from 0, one less than the digit, and -1 when the key clicks none.
    void headingOfKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("heading");
        QTest::newRow("Ctrl+1: the first") << int(Qt::Key_1) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Ctrl+3: the last of three")
            << int(Qt::Key_3) << int(Qt::ControlModifier) << 2;
        // Digit 4 would be position 3, but three headings end at position 2.
        QTest::newRow("Ctrl+4: past the headings")
            << int(Qt::Key_4) << int(Qt::ControlModifier) << -1;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << int(Qt::ControlModifier) << -1;
        QTest::newRow("the keypad's 2")
            << int(Qt::Key_2) << int(Qt::ControlModifier | Qt::KeypadModifier) << 1;
        QTest::newRow("2 alone: typed") << int(Qt::Key_2) << int(Qt::NoModifier) << -1;
        // Shift beside Ctrl turns the key down, though KeypadModifier beside Ctrl is let through.
        QTest::newRow("Ctrl+Shift+2")
            << int(Qt::Key_2) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
    }
    void headingOfKey() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, heading);
        // The 3 is the number of headings, which makes Ctrl+3 the last digit to give one.
        QCOMPARE(HeadingOfKey(key, modifiers, 3), heading);
    }
};

// The functions under test take plain numbers, so no window system is needed to run these.
QTEST_GUILESS_MAIN(TestItemKeys)
#include "test_item_keys.moc"
