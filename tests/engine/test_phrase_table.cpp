// The table of form tuples under the phrase counter: counts past the width kept in a place,
// and tuples that share their first places stay apart as the table grows.
#include <QTest>

#include "analysis/phrases/phrase_table.h"

using namespace lexiquant::detail;

class TestPhraseTable : public QObject {
    Q_OBJECT

private slots:
    // A place keeps the low part of the count; with one byte the carry is reached quickly.
    void countsRunPastTheirWidth_data() {
        QTest::addColumn<int>("times");
        QTest::newRow("255: the widest a byte holds") << 255;
        QTest::newRow("256: the first carry") << 256;
        QTest::newRow("1000: several carries") << 1000;
    }
    void countsRunPastTheirWidth() {
        QFETCH(int, times);
        using Table = TupleTable<2, std::uint8_t>;
        Table table;
        const Table::Key often{0, 0}; // the key of a free place, yet a tuple like any other
        const Table::Key once{7, 1};
        for (int i = 0; i < times; ++i)
            table.increment(table.find(often, Table::Hash(often)));
        table.increment(table.find(once, Table::Hash(once)));
        QCOMPARE(table.size(), std::size_t(2));
        QCOMPARE(table.countOf(*table.lookup(often, Table::Hash(often))), qint64(times));
        QCOMPARE(table.countOf(*table.lookup(once, Table::Hash(once))), qint64(1));
        QCOMPARE(table.lookup(often, Table::Hash(often))->id, 1u);
    }

    void growingKeepsTuplesAndNumbers() {
        using Table = TupleTable<3>;
        Table table;
        for (std::uint32_t i = 0; i < 100000; ++i) {
            const Table::Key key{i % 7, i, i / 3};
            for (std::uint32_t k = 0; k <= i % 3; ++k)
                table.increment(table.find(key, Table::Hash(key)));
        }
        QCOMPARE(table.size(), std::size_t(100000));
        for (std::uint32_t i = 0; i < 100000; ++i) {
            const Table::Key key{i % 7, i, i / 3};
            const Table::Slot* slot = table.lookup(key, Table::Hash(key));
            QVERIFY(slot);
            QCOMPARE(slot->id, i + 1);
            QCOMPARE(table.countOf(*slot), qint64(i % 3 + 1));
        }
        const Table::Key absent{1, 2, 3};
        QVERIFY(!table.lookup(absent, Table::Hash(absent)));
    }
};

QTEST_GUILESS_MAIN(TestPhraseTable)
#include "test_phrase_table.moc"
