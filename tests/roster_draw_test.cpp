/*
 * Checks how random roster bots are drawn and named: drawBot turns a stream of numbers into team,
 * class, skill and name position; drawnEntry turns such a bot and two name pools into a roster
 * entry; offeredNames filters a pool. Scripted numbers pin down single draws and their rounding,
 * and a seeded generator over many draws checks the resulting odds.
 */
#include "logic/random/ClockSeededRandom.h"
#include "logic/roster/RandomDraw.h"
#include "support/FakeServices.h"

#include <QtTest>

#include <array>

// Lets DrawnBot be a test data column, which QFETCH needs.
Q_DECLARE_METATYPE(DrawnBot)

class RosterDrawTest : public QObject {
    Q_OBJECT

private slots:
    void chosenNumbers_data();
    void chosenNumbers();
    void oddsOverManyDraws();
    void entryOfDrawnBot_data();
    void entryOfDrawnBot();
    void offeredNames_data();
    void offeredNames();
};

// The numbers are handed out as: team, class, skill, allied position, axis position, then the
// redraws of a team of 0.
void RosterDrawTest::chosenNumbers_data()
{
    QTest::addColumn<QList<float>>("numbers");
    QTest::addColumn<int>("alliedPoolSize");
    QTest::addColumn<int>("axisPoolSize");
    QTest::addColumn<DrawnBot>("expected");

    // Team 2 * 0.5 = 1; class 5 * 0.1 = 0.5 goes to the even 0; skill 8 * 0.1875 = 1.5 goes to the
    // even 2; the Allied position 10 * 0.99 = 9.9 gives 9, the last place.
    QTest::newRow("allies, halves go to even")
        << QList<float>{0.5f, 0.1f, 0.1875f, 0.99f, 0.0f} << 10 << 4 << DrawnBot{1, 0, 2, 9};
    QTest::newRow("axis takes the axis position")
        << QList<float>{0.75f, 0.3f, 0.9375f, 0.99f, 0.5f} << 10 << 4 << DrawnBot{2, 2, 8, 2};
    // 5 * 0.99999994 is taken at seven significant digits as 5.000000, so the class is 5, not 4.
    QTest::newRow("seven digits: 4.9999999 is 5")
        << QList<float>{0.5f, 0.99999994f, 0.0625f, 0.0f, 0.0f} << 1 << 1 << DrawnBot{1, 5, 0, 0};
    // 5 * 0.29999998 = 1.4999999 is read as 1.5, which goes to the even 2.
    QTest::newRow("seven digits: 1.4999999 is 2")
        << QList<float>{0.5f, 0.29999998f, 0.0f, 0.0f, 0.0f} << 1 << 1 << DrawnBot{1, 2, 0, 0};
    // 0.25 gives 0.5, rounded to team 0, so the sixth number is drawn: 2 * 0.8 = 1.6 is Axis, and
    // the Axis position is 6 * 0.5 = 3.
    QTest::newRow("team 0 drawn again") << QList<float>{0.25f, 0.0f, 0.0f, 0.5f, 0.5f, 0.8f} << 2 << 6
                                        << DrawnBot{2, 0, 0, 3};
    QTest::newRow("team 0 twice, then allies")
        << QList<float>{0.1f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.6f} << 2 << 6 << DrawnBot{1, 0, 0, 1};
    // After three team 0 draws, from 0.0, 0.2 and 0.25, the bot is Allied and the final 0.9 is
    // never used.
    QTest::newRow("team 0 three times is allies")
        << QList<float>{0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 0.2f, 0.25f, 0.9f} << 2 << 6 << DrawnBot{1, 0, 0, 1};
    QTest::newRow("empty pools") << QList<float>{0.9f, 0.0f, 0.0f, 0.99f, 0.99f} << 0 << 0 << DrawnBot{2, 0, 0, 0};
    // The position is not rounded up: 3 * 0.99999994 still gives place 2 of a pool of 3.
    QTest::newRow("largest number stays inside the pool")
        << QList<float>{0.5f, 0.0f, 0.0f, 0.99999994f, 0.0f} << 3 << 1 << DrawnBot{1, 0, 0, 2};
}

void RosterDrawTest::chosenNumbers()
{
    QFETCH(QList<float>, numbers);
    QFETCH(int, alliedPoolSize);
    QFETCH(int, axisPoolSize);
    QFETCH(DrawnBot, expected);

    ScriptedRandom random(numbers);
    const DrawnBot bot = drawBot(random, alliedPoolSize, axisPoolSize);
    QCOMPARE(bot.team, expected.team);
    QCOMPARE(bot.classNumber, expected.classNumber);
    QCOMPARE(bot.skill, expected.skill);
    QCOMPARE(bot.namePosition, expected.namePosition);
}

void RosterDrawTest::oddsOverManyDraws()
{
    // At 100000 draws, a tolerance of 0.006 on each share lets ordinary sampling spread pass.
    constexpr int draws = 100000;
    constexpr double tolerance = 0.006;
    constexpr int alliedPoolSize = 7;
    constexpr int axisPoolSize = 3;
    ClockSeededRandom random(20240611u);
    std::array<int, 3> teams{};
    std::array<int, 6> classes{};
    std::array<int, 9> skills{};
    for (int draw = 0; draw < draws; ++draw) {
        const DrawnBot bot = drawBot(random, alliedPoolSize, axisPoolSize);
        QVERIFY(bot.team == 1 || bot.team == 2);
        QVERIFY(bot.classNumber >= 0 && bot.classNumber <= 5);
        QVERIFY(bot.skill >= 0 && bot.skill <= 8);
        QVERIFY(bot.namePosition >= 0 && bot.namePosition < (bot.team == 2 ? axisPoolSize : alliedPoolSize));
        // Teams are 1 and 2, so index 0 of teams stays unused.
        ++teams[bot.team];
        ++classes[bot.classNumber];
        ++skills[bot.skill];
    }
    const auto checkOdds = [&](const char* what, int count, double expected) {
        const double seen = double(count) / draws;
        QVERIFY2(qAbs(seen - expected) < tolerance,
                 qPrintable(QStringLiteral("%1: %2 against %3").arg(QLatin1String(what)).arg(seen).arg(expected)));
    };
    // Team draws give 0, 1 or 2 with odds 1/4, 1/2, 1/4; at most two redraws follow a 0, and a
    // third 0 means Allies, so Allies get 1/2 + 1/8 + 1/32 + 1/64 = 43/64 and Axis 1/4 + 1/16 +
    // 1/64 = 21/64.
    checkOdds("allies", teams[1], 43.0 / 64);
    checkOdds("axis", teams[2], 21.0 / 64);
    for (int classNumber = 0; classNumber <= 5; ++classNumber)
        checkOdds("class", classes[classNumber], classNumber == 0 || classNumber == 5 ? 0.1 : 0.2);
    for (int skill = 0; skill <= 8; ++skill)
        checkOdds("skill", skills[skill], skill == 0 || skill == 8 ? 1.0 / 16 : 1.0 / 8);
}

void RosterDrawTest::entryOfDrawnBot_data()
{
    QTest::addColumn<DrawnBot>("bot");
    QTest::addColumn<QStringList>("alliedPool");
    QTest::addColumn<QStringList>("axisPool");
    QTest::addColumn<QString>("displayLine");
    QTest::addColumn<QString>("dataLine");

    const QStringList allied{"Able", "Baker", "Charlie Brown"};
    const QStringList axis{"Hans", "Fritz"};
    QTest::newRow("allied name") << DrawnBot{1, 3, 7, 2} << allied << axis << "Charlie Brown"
                                 << "addbot 1 3 7 Charlie Brown";
    QTest::newRow("axis name") << DrawnBot{2, 0, 0, 1} << allied << axis << "Fritz"
                               << "addbot 2 0 0 Fritz";
    // With an empty pool the display line and the name in the data line differ: "ZuravAre "
    // against "Zuravare".
    QTest::newRow("empty pool gives the defaults") << DrawnBot{2, 5, 8, 0} << allied << QStringList{} << "ZuravAre "
                                                   << "addbot 2 5 8 Zuravare";
    QTest::newRow("empty name stays empty") << DrawnBot{1, 1, 1, 0} << QStringList{""} << axis << ""
                                            << "addbot 1 1 1 ";
}

void RosterDrawTest::entryOfDrawnBot()
{
    QFETCH(DrawnBot, bot);
    QFETCH(QStringList, alliedPool);
    QFETCH(QStringList, axisPool);
    QFETCH(QString, displayLine);
    QFETCH(QString, dataLine);

    const RosterEntry entry = drawnEntry(bot, alliedPool, axisPool);
    QCOMPARE(entry.displayLine, displayLine);
    QCOMPARE(entry.dataLine, dataLine);
}

void RosterDrawTest::offeredNames_data()
{
    QTest::addColumn<QStringList>("pool");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("every name") << QStringList{"Able", "Baker"} << QStringList{"Able", "Baker"};
    QTest::newRow("empty and blank entries left out")
        << QStringList{"", "Able", " ", "\t", "Baker", ""} << QStringList{"Able", "Baker"};
    // Only entries that are empty or blank are dropped; names keep their spaces untouched.
    QTest::newRow("names keep their blanks") << QStringList{" Baker ", "Dog Company"}
                                             << QStringList{" Baker ", "Dog Company"};
    QTest::newRow("only empty entries") << QStringList{"", "  "} << QStringList{};
    QTest::newRow("no entries") << QStringList{} << QStringList{};
}

void RosterDrawTest::offeredNames()
{
    QFETCH(QStringList, pool);
    QFETCH(QStringList, offered);
    // The leading :: calls the free function, not this slot of the same name.
    QCOMPARE(::offeredNames(pool), offered);
}

QTEST_APPLESS_MAIN(RosterDrawTest)
#include "roster_draw_test.moc"
