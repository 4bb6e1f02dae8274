/*
 * Checks that botConfigLines turns a BotConfigOptions into the expected list of config lines. One
 * test sets every option and compares the whole list in order, and one clears everything and
 * expects only the rows written regardless of their values. A data-driven test starts from
 * allClear, applies one change per row, and checks which lines must or must not appear. Check
 * boxes are ints holding 0, 1 or 2, the last being the state the row names call greyed, and number
 * boxes are strings passed through untrimmed.
 */
#include "logic/config/BotConfigLines.h"

#include <QtTest>

#include <functional>

using OptionsChange = std::function<void(BotConfigOptions&)>;
// Registers the std::function type with Qt's meta-type system so QTest::addColumn and QFETCH can
// carry a per-row change to the options.
Q_DECLARE_METATYPE(OptionsChange)

namespace {
// Every box clear and every number box "0", fall damage "Normal".
BotConfigOptions allClear()
{
    const QString zero = QStringLiteral("0");
    // Designated initializers must follow the struct's declaration order; the check-box fields
    // left out take their defaults, which the all-clear test shows must write 0.
    return {.fallDamage = QStringLiteral("Normal"),
            .timeLimit = zero,
            .respawnTime = zero,
            .fragLimit = zero,
            .maxTeamKills = zero,
            .maxBots = zero,
            .minBots = zero,
            .bloodMode = zero,
            .maxBodies = zero,
            .ghostMode = zero,
            .maxReaction = zero,
            .minReaction = zero,
            .learnRate = zero,
            .dangerFactor = zero,
            .scoreFactor = zero,
            .cycleFrequency = zero,
            .throwGrenade = zero};
}

// Matches by prefix so a test can forbid a key such as "rank" whatever value follows; a longer key
// beginning with the same text would also count as a match.
bool hasLineStartingWith(const QStringList& lines, const QString& start)
{
    for (const QString& line : lines) {
        if (line.startsWith(start))
            return true;
    }
    return false;
}
} // namespace

class ConfigLinesTest : public QObject {
    Q_OBJECT

private slots:
    void everyOptionSetGivesAllRowsInOrder();
    void allClearGivesOnlyTheAlwaysRows();
    void rowsFollowTheirConditions_data();
    void rowsFollowTheirConditions();
};

void ConfigLinesTest::everyOptionSetGivesAllRowsInOrder()
{
    // Every check box is set to 1 and every number box is above zero, so each conditional row is
    // written; the password keeps an inner and a trailing blank to show it passes through
    // untouched.
    const BotConfigOptions o{.fallDamage = QStringLiteral("Realistic"),
                             .friendlyFire = 1,
                             .footsteps = 1,
                             .deathMessages = 1,
                             .flashlight = 1,
                             .autoCrosshair = 1,
                             .teamLimit = 1,
                             .timeLimit = QStringLiteral("30"),
                             .cutScenes = 1,
                             .clanPlay = 1,
                             .respawnTime = QStringLiteral("5"),
                             .fragLimit = QStringLiteral("15"),
                             .maxTeamKills = QStringLiteral("4"),
                             .secureServer = 1,
                             .password = QStringLiteral("pa ss "),
                             .dedicatedServer = 1,
                             .maxBots = QStringLiteral("12"),
                             .minBots = QStringLiteral("6"),
                             .bloodMode = QStringLiteral("2"),
                             .maxBodies = QStringLiteral("8"),
                             .ghostMode = QStringLiteral("3"),
                             .botsDontShoot = 1,
                             .observer = 1,
                             .robotMode = 1,
                             .rank = 1,
                             .gunMode = 1,
                             .pistolOnly = 1,
                             .knifeOnly = 1,
                             .grenadeOnly = 1,
                             .formSquads = 1,
                             .botChat = 1,
                             .friendlyFireMode = 1,
                             .maxReaction = QStringLiteral("110"),
                             .minReaction = QStringLiteral("60"),
                             .learnRate = QStringLiteral("0.5"),
                             .dangerFactor = QStringLiteral("0.7"),
                             .scoreFactor = QStringLiteral("0.9"),
                             .cycleFrequency = QStringLiteral("0.2"),
                             .throwGrenade = QStringLiteral("25")};

    // QCOMPARE on QStringList checks position too, so this fixes the output order. Cut scenes give
    // two quoted lines, clan play gives the match and respawn rows, secure server gives only the
    // select_password row, and dedicated server lets max_bots and min_bots appear.
    const QStringList expected{
        "mp_falldamage 1",
        "mp_friendlyfire 1",
        "mp_footsteps 1",
        "mp_deathmsg 1",
        "mp_flashlight 1",
        "mp_autocrosshair 1",
        "mp_teamlimit 1",
        "mp_timelimit 30",
        "cl_cutscenes \"1\"",
        "mp_clan_showcutscenes \"1\"",
        "mp_clan_match 1",
        "mp_clan_respawntime 5",
        "mp_fraglimit 15",
        "mp_tkpenalty 4",
        "select_password pa ss ",
        "max_bots 12",
        "min_bots 6",
        "bloodmode 2",
        "maxbodies 8",
        "ghostmode 3",
        "botdontshoot 1",
        "observer 1",
        "robotmode 1",
        "rank 1",
        "gunmode 1",
        "pistolonly 1",
        "knifeonly 1",
        "grenadeonly 1",
        "formsquad 1",
        "botchat 1",
        "friendlyfiremode 1",
        "max_reaction 110",
        "min_reaction 60",
        "learnrate 0.5",
        "dangerfactor 0.7",
        "scorefactor 0.9",
        "cyclefreq 0.2",
        "throw_grenade 25",
    };
    QCOMPARE(botConfigLines(o), expected);
}

void ConfigLinesTest::allClearGivesOnlyTheAlwaysRows()
{
    // With everything clear, only these fifteen rows remain: fall damage, six boxes and time
    // limit, then the seven bot tuning texts. Every conditional row drops out, including the five
    // number fields, whose 0 is not above zero.
    const QStringList expected{
        "mp_falldamage 0",    "mp_friendlyfire 0", "mp_footsteps 0", "mp_deathmsg 0",  "mp_flashlight 0",
        "mp_autocrosshair 0", "mp_teamlimit 0",    "mp_timelimit 0", "max_reaction 0", "min_reaction 0",
        "learnrate 0",        "dangerfactor 0",    "scorefactor 0",  "cyclefreq 0",    "throw_grenade 0",
    };
    QCOMPARE(botConfigLines(allClear()), expected);
}

void ConfigLinesTest::rowsFollowTheirConditions_data()
{
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<QStringList>("written");    // exact lines that must be there
    QTest::addColumn<QStringList>("notWritten"); // line starts that must not be there

    // Each row names a case, a change applied to allClear(), lines that must appear exactly, and
    // line prefixes that must be absent; an empty list on either side checks nothing.
    const auto row = [](const char* name, OptionsChange change, QStringList written, QStringList notWritten) {
        QTest::newRow(name) << change << written << notWritten;
    };
    // A plain box writes its raw state, so 2 comes out as 2 rather than being folded into 0 or 1.
    row("greyed box carries its state", [](BotConfigOptions& o) { o.friendlyFire = 2; }, {"mp_friendlyfire 2"}, {});
    // Cut scenes and clan play, unlike plain boxes, write their rows only when the state is
    // exactly 1.
    row("greyed cut scenes write nothing", [](BotConfigOptions& o) { o.cutScenes = 2; }, {},
        {"cl_cutscenes", "mp_clan_showcutscenes"});
    row("greyed clan play writes nothing", [](BotConfigOptions& o) { o.clanPlay = 2; }, {},
        {"mp_clan_match", "mp_clan_respawntime"});
    // Respawn time is appended as text, so an empty value leaves the key followed by a single
    // blank.
    row("clan play with empty respawn time",
        [](BotConfigOptions& o) {
            o.clanPlay = 1;
            o.respawnTime.clear();
        },
        {"mp_clan_match 1", "mp_clan_respawntime "}, {});
    // Secure server writes the password for either nonzero state; only 0 drops the row, as the
    // all-clear list shows.
    row("greyed secure server still writes the password",
        [](BotConfigOptions& o) {
            o.secureServer = 2;
            o.password = QStringLiteral("x");
        },
        {"select_password x"}, {});
    row("secure server with empty password", [](BotConfigOptions& o) { o.secureServer = 1; }, {"select_password "}, {});
    // Bot limits need dedicated server to be exactly 1; here it stays 0 from allClear, so even
    // nonzero limits are hidden.
    row("dedicated server clear hides the bot limits",
        [](BotConfigOptions& o) {
            o.maxBots = QStringLiteral("9");
            o.minBots = QStringLiteral("3");
        },
        {}, {"max_bots", "min_bots"});
    row("greyed dedicated server hides the bot limits", [](BotConfigOptions& o) { o.dedicatedServer = 2; }, {},
        {"max_bots", "min_bots"});
    row("greyed bot option writes nothing", [](BotConfigOptions& o) { o.rank = 2; }, {}, {"rank"});
    // Fall damage writes 1 only for the exact text "Realistic"; a change of case, a trailing blank
    // or any other choice gives 0.
    row("fall damage Choose One", [](BotConfigOptions& o) { o.fallDamage = QStringLiteral("Choose One"); },
        {"mp_falldamage 0"}, {});
    row("fall damage lower case", [](BotConfigOptions& o) { o.fallDamage = QStringLiteral("realistic"); },
        {"mp_falldamage 0"}, {});
    row("fall damage with a blank", [](BotConfigOptions& o) { o.fallDamage = QStringLiteral("Realistic "); },
        {"mp_falldamage 0"}, {});
    // The text goes out unchanged, leaving two blanks after the key.
    row("texts are not trimmed", [](BotConfigOptions& o) { o.timeLimit = QStringLiteral(" 20 "); },
        {"mp_timelimit  20 "}, {});

    // The five fields written only above zero, read the classic way.
    row("frag limit 15", [](BotConfigOptions& o) { o.fragLimit = QStringLiteral("15"); }, {"mp_fraglimit 15"}, {});
    // Negative, empty and non-numeric texts all count as not above zero, so the row is left out.
    row("frag limit -5", [](BotConfigOptions& o) { o.fragLimit = QStringLiteral("-5"); }, {}, {"mp_fraglimit"});
    row("frag limit empty", [](BotConfigOptions& o) { o.fragLimit.clear(); }, {}, {"mp_fraglimit"});
    row("frag limit not a number", [](BotConfigOptions& o) { o.fragLimit = QStringLiteral("ten"); }, {},
        {"mp_fraglimit"});
    // The value is judged on the number it reads, but the text as typed, blanks included, is what
    // gets written.
    row("frag limit with blanks keeps them", [](BotConfigOptions& o) { o.fragLimit = QStringLiteral(" 7 "); },
        {"mp_fraglimit  7 "}, {});
    row("team kills 3", [](BotConfigOptions& o) { o.maxTeamKills = QStringLiteral("3"); }, {"mp_tkpenalty 3"}, {});
    // A fraction above zero passes, so the check is on the number read and does not require an
    // integer.
    row("team kills fraction", [](BotConfigOptions& o) { o.maxTeamKills = QStringLiteral("0.5"); },
        {"mp_tkpenalty 0.5"}, {});
    row("blood mode 1", [](BotConfigOptions& o) { o.bloodMode = QStringLiteral("1"); }, {"bloodmode 1"}, {});
    row("blood mode 0", [](BotConfigOptions& o) { o.bloodMode = QStringLiteral("0"); }, {}, {"bloodmode"});
    // A leading number is enough: "12x" reads as 12, which is above zero, and the whole text is
    // written.
    row("max bodies leading number", [](BotConfigOptions& o) { o.maxBodies = QStringLiteral("12x"); },
        {"maxbodies 12x"}, {});
    row("max bodies empty", [](BotConfigOptions& o) { o.maxBodies.clear(); }, {}, {"maxbodies"});
    row("ghost mode 3", [](BotConfigOptions& o) { o.ghostMode = QStringLiteral("3"); }, {"ghostmode 3"}, {});
    row("ghost mode not a number", [](BotConfigOptions& o) { o.ghostMode = QStringLiteral("high"); }, {},
        {"ghostmode"});
}

void ConfigLinesTest::rowsFollowTheirConditions()
{
    QFETCH(OptionsChange, change);
    QFETCH(QStringList, written);
    QFETCH(QStringList, notWritten);

    // Each row starts from the same all-clear options, so only its own change decides which
    // conditional rows appear.
    BotConfigOptions options = allClear();
    change(options);
    const QStringList lines = botConfigLines(options);
    // Required lines are matched whole, and the full output goes into the failure message;
    // forbidden ones are matched by prefix.
    for (const QString& line : written)
        QVERIFY2(lines.contains(line), qPrintable(QStringLiteral("missing \"%1\" in\n%2").arg(line, lines.join('\n'))));
    for (const QString& start : notWritten)
        QVERIFY2(!hasLineStartingWith(lines, start), qPrintable(QStringLiteral("unexpected \"%1\"").arg(start)));
}

// Runs without a QApplication, so botConfigLines is exercised with no widgets or event loop.
QTEST_APPLESS_MAIN(ConfigLinesTest)
#include "config_lines_test.moc"
