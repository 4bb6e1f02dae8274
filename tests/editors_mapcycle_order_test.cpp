/*
 * Checks the map cycle ordering helpers without opening the editor: the shuffle that regroups
 * entries around one target position, the turning of a random draw into that position, and the
 * moves of a list widget's current entry one row up or down. Each data function lists rows of
 * input and expected result, and its paired slot fetches one row, calls the helper and compares.
 * Each move slot builds a fresh four-entry list, so no state carries from one row to the next.
 */
#include "logic/mapcycle/MapCycleShuffle.h"
#include "widgets/kit/ListContents.h"

#include <QListWidget>
#include <QtTest>

class MapCycleOrderTest : public QObject {
    Q_OBJECT

private slots:
    void shuffle_data();
    void shuffle();
    void targetPosition_data();
    void targetPosition();
    void move_data();
    void move();
    void moveKeepsOtherSelectionsAndMovesTheCurrentEntry();
};

void MapCycleOrderTest::shuffle_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<qsizetype>("target");
    QTest::addColumn<QStringList>("expected");

    const QStringList abcd{"A", "B", "C", "D"};
    // The expected orders are fixed per target, not derived in the test. For four entries, targets
    // 1 and 3 give the same order, and target 0 gives the exact reverse.
    QTest::newRow("four, p=2") << abcd << qsizetype(2) << QStringList{"B", "A", "D", "C"};
    QTest::newRow("four, p=0 reverses") << abcd << qsizetype(0) << QStringList{"D", "C", "B", "A"};
    QTest::newRow("four, p=3") << abcd << qsizetype(3) << QStringList{"B", "D", "C", "A"};
    QTest::newRow("four, p=1") << abcd << qsizetype(1) << QStringList{"B", "D", "C", "A"};
    QTest::newRow("two, p=0 swaps") << QStringList{"A", "B"} << qsizetype(0) << QStringList{"B", "A"};
    QTest::newRow("two, p=1 swaps") << QStringList{"A", "B"} << qsizetype(1) << QStringList{"B", "A"};
    // One entry or none leaves nothing to swap. The duplicate row shows that entries move as plain
    // strings: equal names are not merged and empty ones are not dropped.
    QTest::newRow("one stays") << QStringList{"A"} << qsizetype(0) << QStringList{"A"};
    QTest::newRow("none stays") << QStringList{} << qsizetype(0) << QStringList{};
    QTest::newRow("duplicates and empties kept")
        << QStringList{"A", "", "A"} << qsizetype(0) << QStringList{"A", "", "A"};
}

void MapCycleOrderTest::shuffle()
{
    QFETCH(QStringList, entries);
    QFETCH(qsizetype, target);
    QFETCH(QStringList, expected);
    QCOMPARE(shuffledToPosition(entries, target), expected);
}

void MapCycleOrderTest::targetPosition_data()
{
    QTest::addColumn<qsizetype>("lastIndex");
    QTest::addColumn<float>("draw");
    QTest::addColumn<qsizetype>("expected");

    // The position is lastIndex times the draw, rounded to a whole index with halves going to the
    // even neighbour. So 3 x 0.5 = 1.5 gives 2, 5 x 0.5 = 2.5 gives 2, and 1 x 0.5 = 0.5 gives 0.
    QTest::newRow("zero draw") << qsizetype(3) << 0.0f << qsizetype(0);
    QTest::newRow("one and a half goes to two") << qsizetype(3) << 0.5f << qsizetype(2);
    QTest::newRow("two and a half goes to two") << qsizetype(5) << 0.5f << qsizetype(2);
    QTest::newRow("a half goes to zero") << qsizetype(1) << 0.5f << qsizetype(0);
    QTest::newRow("below a half goes down") << qsizetype(3) << 0.3f << qsizetype(1);
    // 3 x 0.99999994 is 2.9999998, which rounds to 3, so a draw just below 1 reaches the last
    // index and not beyond it.
    QTest::newRow("largest draw reaches the last index") << qsizetype(3) << 0.99999994f << qsizetype(3);
    // 7 x 0.49999997 is 3.4999998 in single precision, written with seven digits as 3.5.
    QTest::newRow("seven digits then halves to even") << qsizetype(7) << 0.49999997f << qsizetype(4);
    QTest::newRow("one entry") << qsizetype(0) << 0.9f << qsizetype(0);
}

void MapCycleOrderTest::targetPosition()
{
    QFETCH(qsizetype, lastIndex);
    QFETCH(float, draw);
    QFETCH(qsizetype, expected);
    QCOMPARE(randomTargetPosition(lastIndex, draw), expected);
}

void MapCycleOrderTest::move_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedSelected");

    // Each row starts from A, B, C, D with the given row current and selected. The moved entry
    // stays the only selection and the current row. At either end, or with no current row, the
    // list is untouched.
    QTest::newRow("up in the middle") << true << 2 << QStringList{"A", "C", "B", "D"} << 1;
    QTest::newRow("down in the middle") << false << 1 << QStringList{"A", "C", "B", "D"} << 2;
    QTest::newRow("up to the top") << true << 1 << QStringList{"B", "A", "C", "D"} << 0;
    QTest::newRow("down to the bottom") << false << 2 << QStringList{"A", "B", "D", "C"} << 3;
    QTest::newRow("up at the top changes nothing") << true << 0 << QStringList{"A", "B", "C", "D"} << 0;
    QTest::newRow("down at the bottom changes nothing") << false << 3 << QStringList{"A", "B", "C", "D"} << 3;
    QTest::newRow("up with nothing selected") << true << -1 << QStringList{"A", "B", "C", "D"} << -1;
    QTest::newRow("down with nothing selected") << false << -1 << QStringList{"A", "B", "C", "D"} << -1;
}

void MapCycleOrderTest::move()
{
    QFETCH(bool, up);
    QFETCH(int, selected);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedSelected);

    QListWidget list;
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.addItems({"A", "B", "C", "D"});
    if (selected >= 0)
        list.setCurrentRow(selected);

    if (up)
        moveSelectedEntryUp(&list);
    else
        moveSelectedEntryDown(&list);

    QStringList texts;
    QList<int> selectedRows;
    for (int i = 0; i < list.count(); ++i) {
        texts.append(list.item(i)->text());
        if (list.item(i)->isSelected())
            selectedRows.append(i);
    }
    QCOMPARE(texts, expected);
    // Only the expected row may be selected afterwards; a selection left behind at the old place
    // would add a second row here.
    QCOMPARE(selectedRows, expectedSelected < 0 ? QList<int>{} : QList<int>{expectedSelected});
    if (expectedSelected >= 0)
        QCOMPARE(list.currentRow(), expectedSelected);
}

void MapCycleOrderTest::moveKeepsOtherSelectionsAndMovesTheCurrentEntry()
{
    QListWidget list;
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.addItems({"A", "B", "C", "D"});
    list.item(0)->setSelected(true);
    // Row 0 is selected first, then row 2 is made current while adding to the selection, so two
    // rows are selected but only C is current.
    list.setCurrentRow(2, QItemSelectionModel::Select);

    moveSelectedEntryDown(&list);

    // Moving down carries only the current entry C, from row 2 to row 3, and its selection goes
    // with it. D, now at row 2, is not selected, while row 0 keeps its selection.
    QCOMPARE(list.item(3)->text(), QStringLiteral("C"));
    QCOMPARE(list.currentRow(), 3);
    QVERIFY(list.item(3)->isSelected());
    QVERIFY(list.item(0)->isSelected());
    QVERIFY(!list.item(2)->isSelected());
}

QTEST_MAIN(MapCycleOrderTest)
#include "editors_mapcycle_order_test.moc"
