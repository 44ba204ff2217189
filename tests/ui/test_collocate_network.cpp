// The collocates' network picture: where the layout puts the node and its collocates (distance
// by rank, sides, dots by frequency, nothing over anything where there is room), and the widget's
// choice of a collocate by the mouse and by the keys.
#include <QSignalSpy>
#include <QTest>

#include "ui/collocates/CollocateNetwork.h"
#include "ui/collocates/NetworkLayout.h"

namespace {

/// `count` collocates of labels `width` wide, each side chosen by `leftAt(i)`, frequencies
/// falling with the rank.
std::vector<NetworkItem> Items(std::size_t count, double width, bool (*leftAt)(std::size_t)) {
    // The same `i` picks the side here and is the rank in the layout, so a test can ask
    // `leftAt(i)` again for what it expects of collocate `i`.
    std::vector<NetworkItem> items;
    for (std::size_t i = 0; i < count; ++i) {
        const bool left = leftAt(i);
        // Counts of 5 against 2 put an item clearly on one side, with no tie to decide.
        items.push_back(
            NetworkItem{left ? 5u : 2u, left ? 2u : 5u, 1000 - 40 * i, QSizeF(width, 16)});
    }
    return items;
}

bool Alternating(std::size_t i) {
    // Two on the left for each one on the right: ranks 0, 2, 3, 5, 6 go left and 1, 4, 7 right.
    // Twenty items make 13 on the left and 7 on the right, so the sides are filled unevenly.
    return i % 3 != 1;
}
bool AllLeft(std::size_t) {
    return true;
}
bool AllRight(std::size_t) {
    return false;
}

std::vector<NetworkEntry> Entries(const QStringList& words) {
    std::vector<NetworkEntry> entries;
    std::uint64_t frequency = 100;
    for (const QString& word : words) {
        // Sides take turns, starting on the left: of three words the first and third are left
        // ones, the second a right one. The 4 is the sum of the two sides, 3 and 1.
        const bool left = entries.size() % 2 == 0;
        entries.push_back(NetworkEntry{word, left ? 3u : 1u, left ? 1u : 3u, 4, frequency--,
                                       QStringLiteral("1.0000")});
    }
    return entries;
}

} // namespace

using ItemSides = bool (*)(std::size_t);
// QtTest keeps column values in QVariant, which has to know the function pointer type. The macro
// specialises a Qt template, so it stands outside the unnamed namespace, and the alias gives it a
// plain type name.
Q_DECLARE_METATYPE(ItemSides)

class TestCollocateNetwork : public QObject {
    Q_OBJECT

private slots:
    void layoutKeepsItsRules_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<ItemSides>("sides");
        QTest::addColumn<QSizeF>("area");
        QTest::newRow("twenty on both sides")
            << 20 << 60.0 << ItemSides(Alternating) << QSizeF(520, 400);
        QTest::newRow("twenty on the left") << 20 << 60.0 << ItemSides(AllLeft) << QSizeF(520, 400);
        QTest::newRow("twenty on the right, long words")
            << 20 << 110.0 << ItemSides(AllRight) << QSizeF(912, 600);
        // Thirty items are more than the picture takes; the expected number is then cut to
        // kNetworkCollocates.
        QTest::newRow("more than twenty")
            << 30 << 40.0 << ItemSides(Alternating) << QSizeF(520, 400);
        QTest::newRow("one") << 1 << 40.0 << ItemSides(AllRight) << QSizeF(300, 200);
        QTest::newRow("two on the left") << 2 << 40.0 << ItemSides(AllLeft) << QSizeF(300, 200);
    }
    void layoutKeepsItsRules() {
        QFETCH(int, count);
        QFETCH(double, labelWidth);
        QFETCH(ItemSides, sides);
        QFETCH(QSizeF, area);
        // The corner is away from (0, 0), so a layout that forgot the origin would fail: for an
        // area of 520 by 400 the centre is (270, 230), not (260, 200).
        const QRectF bounds(QPointF(10, 30), area);
        const std::vector<NetworkItem> items =
            Items(static_cast<std::size_t>(count), labelWidth, sides);
        const NetworkLayout layout = PlaceNetwork(bounds, QSizeF(30, 16), items);

        QCOMPARE(layout.centre, bounds.center());
        QCOMPARE(layout.node.center(), bounds.center());
        QCOMPARE(layout.collocates.size(), std::min<std::size_t>(count, kNetworkCollocates));
        // Starting from 0 with a strict comparison also keeps the first collocate off the centre
        // itself.
        double before = 0;
        for (std::size_t i = 0; i < layout.collocates.size(); ++i) {
            const PlacedCollocate& placed = layout.collocates[i];
            const QString where = QStringLiteral("collocate %1").arg(i);
            // Each lower rank stands farther out than the one before it.
            const double distance = QLineF(layout.centre, placed.centre).length();
            QVERIFY2(distance > before, qPrintable(where));
            // The stored distance has to agree with the one measured between the points; the
            // tolerance takes up floating-point rounding.
            QVERIFY2(qAbs(distance - placed.distance) < 1e-6, qPrintable(where));
            before = distance;
            QCOMPARE(placed.left, sides(i));
            // The label stands on the outer side of its dot, away from the node, so both the dot
            // and the word are checked against the side.
            if (placed.left) {
                QVERIFY2(placed.centre.x() < layout.centre.x(), qPrintable(where));
                QVERIFY2(placed.label.right() < placed.centre.x(), qPrintable(where));
            } else {
                QVERIFY2(placed.centre.x() > layout.centre.x(), qPrintable(where));
                QVERIFY2(placed.label.left() > placed.centre.x(), qPrintable(where));
            }
            QVERIFY2(bounds.contains(placed.target()), qPrintable(where));
            QVERIFY2(!placed.target().intersects(layout.node), qPrintable(where));
            // Comparing with the earlier ranks alone still meets each pair once, 190 pairs for
            // twenty collocates. Rectangles that merely touch at an edge do not intersect.
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(!placed.target().intersects(layout.collocates[j].target()),
                         qPrintable(QStringLiteral("%1 over %2").arg(i).arg(j)));
        }
    }

    // Too small a picture for twenty: the order by distance and the sides still hold.
    void crowdedLayoutKeepsTheOrder() {
        // Twenty labels of 60 by 16 cover 19200 of the 24000 units there are, before any dot or
        // the node, so overlaps are not checked here.
        const NetworkLayout layout =
            PlaceNetwork(QRectF(0, 0, 200, 120), QSizeF(30, 16), Items(20, 60, Alternating));
        QCOMPARE(layout.collocates.size(), kNetworkCollocates);
        for (std::size_t i = 1; i < layout.collocates.size(); ++i)
            QVERIFY(layout.collocates[i].distance > layout.collocates[i - 1].distance);
    }

    void sidesAndDots() {
        // Left needs strictly more occurrences on the left: 3 against 2 is left, while the tie of
        // 2 and 2 goes to the right.
        QVERIFY(IsLeftCollocate(NetworkItem{3, 2, 1, {}}));
        QVERIFY(!IsLeftCollocate(NetworkItem{2, 2, 1, {}}));
        QVERIFY(!IsLeftCollocate(NetworkItem{0, 2, 1, {}}));
        QCOMPARE(DotRadius(100, 100, 4, 13), 13.0);
        QCOMPARE(DotRadius(0, 100, 4, 13), 4.0);
        // The square root of 25/100 is 0.5, so the radius goes half of the way from 4 to 13, to
        // 8.5.
        QCOMPARE(DotRadius(25, 100, 4, 13), 4 + 9 * 0.5); // the area grows with the frequency
        QVERIFY(DotRadius(30, 100) < DotRadius(31, 100));
        // With a greatest frequency of 0 there is no ratio to take, and the smallest radius is
        // expected.
        QCOMPARE(DotRadius(5, 0, 4, 13), 4.0);
    }

    void clickChoosesTheCollocate() {
        CollocateNetwork network;
        network.resize(520, 400);
        network.setNetwork("node", Entries({"alpha", "beta", "gamma"}), "MI");
        network.show();
        QVERIFY(QTest::qWaitForWindowExposed(&network));
        QSignalSpy chosen(&network, &CollocateNetwork::collocateChosen);
        // Taken once the window is exposed, so the places belong to the size shown. They are used
        // below as mouse positions in the widget without any conversion.
        const NetworkLayout& layout = network.layout();
        QCOMPARE(layout.collocates.size(), std::size_t(3));
        QTest::mouseClick(&network, Qt::LeftButton, Qt::NoModifier,
                          layout.collocates[1].centre.toPoint());
        QCOMPARE(chosen.size(), 1);
        // The signal carries the collocate's index, counted from 0: "beta" is 1.
        QCOMPARE(chosen[0][0].value<std::size_t>(), std::size_t(1));
        // On its word too; on nothing, nothing.
        QTest::mouseClick(&network, Qt::LeftButton, Qt::NoModifier,
                          layout.collocates[2].label.center().toPoint());
        // The spy is never cleared, so its size is the running total of choices: one, two, and
        // still two after the click in the empty corner.
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen[1][0].value<std::size_t>(), std::size_t(2));
        QTest::mouseClick(&network, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(chosen.size(), 2);
    }

    void keysMoveAndChoose() {
        CollocateNetwork network;
        network.resize(520, 400);
        network.setNetwork("node", Entries({"alpha", "beta", "gamma"}), "MI");
        network.show();
        network.setFocus();
        // A widget has the keyboard focus only while its window is active.
        QVERIFY(QTest::qWaitForWindowActive(&network));
        QSignalSpy chosen(&network, &CollocateNetwork::collocateChosen);
        QCOMPARE(network.current(), 0);
        // Down and Right both step to the next rank: from 0 to 1, then 2, where the third key
        // changes nothing.
        QTest::keyClick(&network, Qt::Key_Down);
        QTest::keyClick(&network, Qt::Key_Right);
        QTest::keyClick(&network, Qt::Key_Right); // the last stays
        QCOMPARE(network.current(), 2);
        QTest::keyClick(&network, Qt::Key_Up);
        QCOMPARE(network.current(), 1);
        QTest::keyClick(&network, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].value<std::size_t>(), std::size_t(1));
        // Home goes back to rank 0, and the keypad's Enter chooses as Return does.
        QTest::keyClick(&network, Qt::Key_Home);
        QTest::keyClick(&network, Qt::Key_Enter);
        QCOMPARE(chosen[1][0].value<std::size_t>(), std::size_t(0));
        QTest::keyClick(&network, Qt::Key_End);
        QCOMPARE(network.current(), 2);

        // A message in place of collocates: the keys choose nothing.
        network.setMessage("No collocates");
        QTest::keyClick(&network, Qt::Key_Return);
        // The current collocate was the last one before the message, yet Return adds no third
        // choice.
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(CollocateAt(network.layout(), network.rect().center()), -1);
    }
};

// Makes a main() with a QApplication, which widgets need. The moc file comes after it because the
// Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestCollocateNetwork)
#include "test_collocate_network.moc"
