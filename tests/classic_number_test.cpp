/*
 * Table-driven Qt tests of the number conversions and the command-line splitter. Each _data slot
 * adds named columns and rows, and QtTest runs the matching slot once per row; that slot fetches
 * the row's values by column name and compares them with the function's result. The rows fix how
 * classicValue reads text, how both rounding functions treat halves and out-of-range values, and
 * how splitWindowsCommandLine treats blanks, quotes and backslashes. QTEST_GUILESS_MAIN runs the
 * tests without a GUI application.
 */
#include "logic/launch/CommandLineSplit.h"
#include "logic/text/ClassicNumber.h"

#include <QtTest>

#include <limits>

class ClassicNumberTest : public QObject {
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void roundHalfEven_data();
    void roundHalfEven();
    void nearestWhole_data();
    void nearestWhole();
    void splitCommandLine_data();
    void splitCommandLine();
};

void ClassicNumberTest::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain") << "16" << 16.0;
    QTest::newRow("blanks around") << " 16 " << 16.0;
    // Blanks, tabs, CR and LF are skipped anywhere among the digits, not just around them: "1 6"
    // reads as 16 and "\t1\r\n0" as 10.
    QTest::newRow("blanks inside") << "1 6" << 16.0;
    QTest::newRow("tab CR LF skipped") << "\t1\r\n0" << 10.0;
    // Reading stops at the first character that cannot continue the number, and what was read so
    // far is the value; text with no number at all gives 0.
    QTest::newRow("stops at letter") << "12x" << 12.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no digits") << "x" << 0.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("fraction") << "10.5" << 10.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent e") << "1e3" << 1000.0;
    // D counts as an exponent letter just like e: "25D-1" is 25 times 10 to the power -1, which is
    // 2.5. An exponent letter with no digits after it is dropped, so "4e" reads as 4.
    QTest::newRow("exponent D with sign") << "25D-1" << 2.5;
    QTest::newRow("exponent without digits ignored") << "4e" << 4.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("leading point") << ".2" << 0.2;
    QTest::newRow("sign after digits stops") << "3-4" << 3.0;
    // An exponent beyond the range of double gives the largest finite double, not infinity.
    QTest::newRow("overflow clamps") << "1e999" << std::numeric_limits<double>::max();
}

void ClassicNumberTest::value()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(classicValue(text), expected);
}

void ClassicNumberTest::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qlonglong>("expected");
    // An exact half goes to the even neighbour: 0.5 to 0, both 1.5 and 2.5 to 2, and -2.5 to -2. A
    // value short of a half rounds to the nearer whole number as usual.
    QTest::newRow("0.5") << 0.5 << 0LL;
    QTest::newRow("1.5") << 1.5 << 2LL;
    QTest::newRow("2.5") << 2.5 << 2LL;
    QTest::newRow("-2.5") << -2.5 << -2LL;
    QTest::newRow("2.4999") << 2.4999 << 2LL;
    // A value beyond the qlonglong range must come out as 9200000000000000000 rather than as a
    // wrapped number.
    QTest::newRow("huge clamps") << 1e300 << 9200000000000000000LL;
}

void ClassicNumberTest::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(qlonglong, expected);
    QCOMPARE(::roundHalfEven(value), expected);
}

void ClassicNumberTest::nearestWhole_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("half to even 0") << 0.5f << 0LL;
    QTest::newRow("half to even 2") << 2.5f << 2LL;
    // Just below a half: written with seven significant digits it becomes the half, which then
    // goes to the even neighbour rather than down.
    QTest::newRow("3.4999998 reads as 3.5") << 3.4999998f << 4LL;
    QTest::newRow("7.4999995 reads as 7.5") << 7.4999996f << 8LL;
    // 5.499999 already has seven significant digits, so it stays below the half and rounds down to
    // 5.
    QTest::newRow("seven digits kept below half") << 5.499999f << 5LL;
}

void ClassicNumberTest::nearestWhole()
{
    QFETCH(float, value);
    QFETCH(qlonglong, expected);
    QCOMPARE(::nearestWhole(value), expected);
}

void ClassicNumberTest::splitCommandLine_data()
{
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QStringList>("arguments");

    // Runs of blanks between arguments count as one separator, and the leading blank yields no
    // empty argument.
    QTest::newRow("listen server") << " -console -game dod  +sv_lan 1 +maxplayers 16 +connect +map m1"
                                   << QStringList{"-console", "-game", "dod", "+sv_lan", "1", "+maxplayers",
                                                  "16", "+connect", "+map", "m1"};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("quotes group blanks") << R"(a "b c" d)" << QStringList{"a", "b c", "d"};
    QTest::newRow("empty quoted argument") << R"(a "" b)" << QStringList{"a", "", "b"};
    // Quotes only switch the grouping of blanks on and off; they may open and close inside a word,
    // and all the pieces join into one argument.
    QTest::newRow("quote inside word") << R"(ab"c d"e)" << QStringList{"abc de"};
    // Backslashes are literal unless a run of them is followed by a quote. Before a quote, an even
    // run is halved and the quote delimits; an odd run is halved, rounding down, and the quote
    // becomes text.
    QTest::newRow("backslashes literal") << R"(C:\dir\ x\\y)" << QStringList{R"(C:\dir\)", R"(x\\y)"};
    QTest::newRow("escaped quote") << R"(a\"b)" << QStringList{R"(a"b)"};
    QTest::newRow("even backslashes before quote") << R"("a\\" b)" << QStringList{R"(a\)", "b"};
    QTest::newRow("odd backslashes before quote") << R"("a\\\" b")" << QStringList{R"(a\" b)"};
    // Inside quotes, a doubled quote gives one literal quote and leaves the quoting on, so the
    // later closing quote still ends the argument before " c".
    QTest::newRow("doubled quote inside quotes") << R"("a""b" c)" << QStringList{R"(a"b)", "c"};
    // Shell characters are plain text to the splitter: only blanks separate arguments, so "$(rm"
    // and "x)" come out as two ordinary words.
    QTest::newRow("shell characters stay text") << R"(; && $(rm -rf x) `id` | > <)"
                                                << QStringList{";", "&&", "$(rm", "-rf", "x)", "`id`", "|", ">", "<"};
    QTest::newRow("unclosed quote runs to end") << R"(a "b c)" << QStringList{"a", "b c"};
    QTest::newRow("tabs separate") << "a\tb" << QStringList{"a", "b"};
}

void ClassicNumberTest::splitCommandLine()
{
    QFETCH(QString, parameters);
    QFETCH(QStringList, arguments);
    QCOMPARE(splitWindowsCommandLine(parameters), arguments);
}

QTEST_GUILESS_MAIN(ClassicNumberTest)
#include "classic_number_test.moc"
