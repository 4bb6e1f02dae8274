/*
 * Exercises DataListBox as a list of strings. A data-driven test applies append, insert, remove,
 * set or clear to a starting list and checks that lines(), count() and line(i) all match the
 * expected result. Other tests check that the current row moves with its line as lines are
 * inserted or removed around it and resets on setLines. They also check that appending into an
 * empty list shares the caller's QStringList data, and that a shown widget's model reflects its
 * lines, including ones appended later.
 */
#include "widgets/kit/DataListBox.h"

#include <QtTest>

class DataListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void currentRowFollowsItsLine();
    void linesTakenIntoAnEmptyListAreShared();
    void shownListShowsItsLines();
};

void DataListBoxTest::operations_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("operation");
    // Used only by insert and remove; the other operations ignore it.
    QTest::addColumn<int>("row");
    // Lines for append and set; insert uses only its first entry, so insert rows must give at
    // least one.
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("after");

    const QStringList ab{"a", "b"};
    const QStringList abc{"a", "b", "c"};
    QTest::newRow("append to empty") << QStringList() << "append" << 0 << ab << ab;
    QTest::newRow("append after lines") << QStringList{"a"} << "append" << 0 << QStringList{"b", "c"} << abc;
    QTest::newRow("append nothing") << ab << "append" << 0 << QStringList() << ab;
    QTest::newRow("insert first") << ab << "insert" << 0 << QStringList{"x"} << QStringList{"x", "a", "b"};
    QTest::newRow("insert between") << ab << "insert" << 1 << QStringList{"x"} << QStringList{"a", "x", "b"};
    QTest::newRow("insert at end") << ab << "insert" << 2 << QStringList{"x"} << QStringList{"a", "b", "x"};
    // Insert positions clamp: past the end appends, below zero prepends, and into an empty list
    // any position gives one line.
    QTest::newRow("insert past end") << ab << "insert" << 7 << QStringList{"x"} << QStringList{"a", "b", "x"};
    QTest::newRow("insert before start") << ab << "insert" << -1 << QStringList{"x"} << QStringList{"x", "a", "b"};
    QTest::newRow("insert into empty") << QStringList() << "insert" << 3 << QStringList{"x"} << QStringList{"x"};
    QTest::newRow("remove first") << abc << "remove" << 0 << QStringList() << QStringList{"b", "c"};
    QTest::newRow("remove last") << abc << "remove" << 2 << QStringList() << ab;
    // Remove ignores an out-of-range row instead of failing.
    QTest::newRow("remove past end") << abc << "remove" << 3 << QStringList() << abc;
    QTest::newRow("remove before start") << abc << "remove" << -1 << QStringList() << abc;
    QTest::newRow("remove from empty") << QStringList() << "remove" << 0 << QStringList() << QStringList();
    // An empty string is kept as a line of its own.
    QTest::newRow("set replaces all") << abc << "set" << 0 << QStringList{"x", ""} << QStringList{"x", ""};
    QTest::newRow("clear") << abc << "clear" << 0 << QStringList() << QStringList();
}

void DataListBoxTest::operations()
{
    QFETCH(QStringList, before);
    QFETCH(QString, operation);
    QFETCH(int, row);
    QFETCH(QStringList, given);
    QFETCH(QStringList, after);

    // A fresh box per row, seeded by setLines, so only the operation under test differs.
    DataListBox list;
    list.setLines(before);
    if (operation == "append")
        list.appendLines(given);
    else if (operation == "insert")
        list.insertLine(row, given.first());
    else if (operation == "remove")
        list.removeLine(row);
    else if (operation == "set")
        list.setLines(given);
    else
        list.clear();

    QCOMPARE(list.lines(), after);
    QCOMPARE(list.count(), after.size());
    // line(i) must match lines() at every index, so the accessors cannot drift apart.
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(list.line(i), after[i]);
}

// The roster's data list mirrors the line chosen in the roster; the lines around it may change.
void DataListBoxTest::currentRowFollowsItsLine()
{
    DataListBox list;
    // There is no current row until one is set.
    QCOMPARE(list.currentRow(), -1);
    list.setLines({"a", "b", "c"});
    list.setCurrentRow(1);
    QCOMPARE(list.currentRow(), 1);

    list.appendLines({"d", "e"});
    QCOMPARE(list.currentRow(), 1);
    // Inserting before the current line shifts its row up by one, and removing a line before it
    // shifts it back, so the row keeps naming "b".
    list.insertLine(0, "x");
    QCOMPARE(list.currentRow(), 2);
    list.removeLine(0);
    QCOMPARE(list.currentRow(), 1);
    QCOMPARE(list.line(list.currentRow()), QStringLiteral("b"));

    list.setCurrentRow(-1);
    QCOMPARE(list.currentRow(), -1);
    list.setCurrentRow(2);
    // Replacing all lines drops the current row to -1 rather than keeping an index into the new
    // lines.
    list.setLines({"new"});
    QCOMPARE(list.currentRow(), -1);
}

// A file of many thousands of lines goes into an empty list without a copy of its lines.
void DataListBoxTest::linesTakenIntoAnEmptyListAreShared()
{
    const QStringList names{"Able", "Baker", "Charlie"};
    DataListBox list;
    list.appendLines(names);
    // isSharedWith proves implicit sharing: appending into an empty list takes the caller's list
    // data rather than copying each line.
    QVERIFY(list.lines().isSharedWith(names));

    list.appendLines({"Dog"});
    // The next append detaches, leaving the caller's list at its three names.
    QVERIFY(!list.lines().isSharedWith(names));
    QCOMPARE(names.size(), 3);
}

// A list that is shown, though the window never shows its own, shows every line it holds, and
// the ones that come after.
void DataListBoxTest::shownListShowsItsLines()
{
    DataListBox list;
    list.setLines({"Able", "Baker"});
    list.show();
    // Waits until the window is exposed, so the model is checked as a shown list holds it.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(list.model());
    QCOMPARE(list.model()->rowCount(), 2);
    QCOMPARE(list.model()->index(1, 0).data().toString(), QStringLiteral("Baker"));
    // A line appended after showing reaches the model straight away.
    list.appendLines({"Charlie"});
    QCOMPARE(list.model()->rowCount(), 3);
}

QTEST_MAIN(DataListBoxTest)
#include "data_list_box_test.moc"
