// Files far larger than a user makes them, and roster files out of step with each other: the
// start-up, the roster work and the close step finish in bounded time and keep what is stored.
#include "logic/roster/ArmyTotals.h"
#include "logic/settings/ProfileFile.h"
#include "support/Clicks.h"
#include "support/FakeServices.h"
#include "support/FaultInjection.h"
#include "support/FileBytes.h"
#include "widgets/editors/BotNamesEditor.h"
#include "widgets/menus/EditorMenus.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/ListContents.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"

#include <QtTest>
#include <QtWidgets>

namespace {
// The size the filler grows to; the last line takes it a little past.
constexpr qsizetype TenMegabytes = 10 * 1024 * 1024;
constexpr int ManyNames = 100000;
// The limit for the start-up and the close step, each measured apart in one test and together in
// another.
constexpr qint64 Bound_ms = 30000;

// Lines of keys that the program does not know, up to ten megabytes.
QByteArray unknownKeys()
{
    // Each line is 7 letters, a key number of up to six digits and 34 more bytes, under 64 in all,
    // so the reserve holds the line that crosses ten megabytes without growing.
    QByteArray lines;
    lines.reserve(TenMegabytes + 64);
    for (int key = 0; lines.size() < TenMegabytes; ++key)
        lines += "unknown" + QByteArray::number(key) + "=a value the program never reads\r\n";
    return lines;
}

// Latin-1 text with CRLF after each line; an empty list gives no bytes.
QByteArray crLfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// The counters show the roster as it stands.
void verifyCounted(const MainControls& c)
{
    // The bot count must match the display list, while the allied and axis counts come from the
    // data lines, so a mismatch between the two lists shows here.
    const ArmyTotals totals = countArmies(c.rosterDataLines->lines());
    QCOMPARE(c.botCountLabel->text(), QString::number(c.rosterList->count()));
    QCOMPARE(c.alliedCountLabel->text(), QString::number(totals.allied));
    QCOMPARE(c.axisCountLabel->text(), QString::number(totals.axis));
}
} // namespace

class FaultSizeTest : public QObject {
    Q_OBJECT

private slots:
    void tenMegabyteSettingsFile_data();
    void tenMegabyteSettingsFile();
    void hundredThousandNames();
    void rosterListsOutOfStep_data();
    void rosterListsOutOfStep();
};

void FaultSizeTest::tenMegabyteSettingsFile_data()
{
    QTest::addColumn<bool>("insideTheSection");
    QTest::newRow("unknown keys in a section before") << false;
    QTest::newRow("unknown keys inside the section") << true;
}

void FaultSizeTest::tenMegabyteSettingsFile()
{
    QFETCH(bool, insideTheSection);
    LoaderFixture loader;
    writeInstallation(loader, loader.gameFolder());
    const QByteArray filler = unknownKeys();
    const QByteArray usual = readBytes(loader.settingsPath());
    // Inside: the filler follows the usual file and so falls into its last section. Before: an
    // "[Other]" section holds the filler, and the usual file comes after ten megabytes.
    writeBytes(loader.settingsPath(), insideTheSection ? usual + filler : "[Other]\r\n" + filler + usual);
    QElapsedTimer clock;

    clock.start();
    MainWindow& window = loader.startWindow();
    const qint64 startup_ms = clock.elapsed();
    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    QCOMPARE(window.values().gameFolder, loader.gameFolder());
    QCOMPARE(loader.controls().maxPlayersEdit->text(), QStringLiteral("32"));
    QCOMPARE(loader.controls().rosterList->count(), 2);

    // A changed player limit makes the close step write the settings file, so the filler must get
    // through that write.
    loader.controls().maxPlayersEdit->setText(QStringLiteral("24"));
    clock.restart();
    QVERIFY(window.close());
    const qint64 close_ms = clock.elapsed();
    qInfo("start-up %lld ms, close step %lld ms", startup_ms, close_ms);
    QVERIFY2(startup_ms < Bound_ms && close_ms < Bound_ms, "the settings file was handled too slowly");

    const QByteArray after = readBytes(loader.settingsPath());
    // The whole filler, byte for byte, is still in the file after the close step.
    QVERIFY2(after.contains(filler), "the unknown keys did not survive the close step whole");
    const QString path = loader.settingsPath();
    QCOMPARE(readProfileValue("Zuravare", "maxplayers", "", path), QStringLiteral("24"));
    QCOMPARE(readProfileValue("Zuravare", "AppPath", "", path), loader.gameFolder());
    // Key 4321 lies well inside the filler, about 4321 lines in; it is looked up in the section
    // the filler was placed in.
    QCOMPARE(readProfileValue(insideTheSection ? "Zuravare" : "Other", "unknown4321", "", path),
             QStringLiteral("a value the program never reads"));
}

void FaultSizeTest::hundredThousandNames()
{
    LoaderFixture loader;
    writeInstallation(loader, loader.gameFolder());
    QStringList names;
    // Zero-padded to six digits: name 42 becomes "Allied000042", so every name is distinct.
    for (int name = 0; name < ManyNames; ++name)
        names.append(QStringLiteral("Allied%1").arg(name, 6, 10, QLatin1Char('0')));
    const QByteArray namesFile = crLfLines(names);
    writeBytes(loader.gamePath("dod/zuravare/allied_names.txt"), namesFile);
    loader.fakes.random.setNumbers({0.1f, 0.9f, 0.3f, 0.7f});
    QElapsedTimer clock;
    clock.start();

    MainWindow& window = loader.startWindow();
    MainControls& c = loader.controls();
    QCOMPARE(c.alliedNamePool->lines(), names);
    clickButton(c.alliesOption);
    QCOMPARE(c.botNameBox->count(), ManyNames);
    clickButton(c.fillServerButton); // Fill Server
    QCOMPARE(c.rosterList->count(), 31);
    for (int line = 2; line < c.rosterDataLines->count(); ++line) {
        const QString name = c.rosterDataLines->line(line).section(QLatin1Char(' '), 4);
        QVERIFY2(names.contains(name) || name == QLatin1String("Hans") || name == QLatin1String("Fritz"),
                 qPrintable(name));
    }
    verifyCounted(c);
    {
        // Scoped so the editor is gone before the window closes.
        const std::unique_ptr<BotNamesEditor> made = botNamesEditorFor(window.context());
        BotNamesEditor& editor = *made;
        editor.show();
        QCOMPARE(editor.findChild<QPlainTextEdit*>("txtallied")->blockCount(), ManyNames);
        // The Save writes the names file back; the check after the close expects the very bytes
        // that were written first.
        clickButton(editor.findChild<QPushButton*>("Command1")); // Save
    }
    QVERIFY(window.close());
    QVERIFY2(clock.elapsed() < Bound_ms, qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    // An open-and-save gives the names file back as it was.
    QCOMPARE(readBytes(loader.gamePath("dod/zuravare/allied_names.txt")), namesFile);
    // The close step saved the 31 display lines, one newline each.
    QCOMPARE(readBytes(loader.programPath("bots.txt")).count('\n'), qsizetype(31));
}

void FaultSizeTest::rosterListsOutOfStep_data()
{
    QTest::addColumn<QStringList>("displayLines");
    QTest::addColumn<QStringList>("dataLines");

    // Display and data lines match row by row; each case below cuts one list or spoils it to put
    // the two out of step.
    const QStringList display{"Allied Rifleman Able 3", "Axis Sniper Hans 5", "Auto Zuravare 1", "Allied Para Baker 2",
                              "Axis Mg Fritz 4"};
    const QStringList data{"addbot 1 1 3 Able", "addbot 2 4 5 Hans", "addbot 0 0 1 Zuravare", "addbot 1 5 2 Baker",
                           "addbot 2 5 4 Fritz"};
    QTest::newRow("more display lines") << display << data.mid(0, 3);
    QTest::newRow("more data lines") << display.mid(0, 3) << data;
    QTest::newRow("no data lines") << display << QStringList();
    QTest::newRow("no display lines") << QStringList() << data;
    // Too few fields, an empty line, fields that are not numbers, and text with no command.
    QTest::newRow("data lines that are not data")
        << display.mid(0, 3) << QStringList{"addbot", "", "addbot 7 x y", "garbage only"};
}

void FaultSizeTest::rosterListsOutOfStep()
{
    QFETCH(QStringList, displayLines);
    QFETCH(QStringList, dataLines);
    LoaderFixture loader;
    writeInstallation(loader, loader.gameFolder());
    writeBytes(loader.programPath("bots.txt"), crLfLines(displayLines));
    writeBytes(loader.programPath("botdata.txt"), crLfLines(dataLines));

    loader.startWindow();
    MainControls& c = loader.controls();
    QCOMPARE(loader.fakes.messages.texts(), QStringList());
    // Both lists come in as read: neither is cut to the length of the other.
    QCOMPARE(itemTexts(c.rosterList), displayLines);
    QCOMPARE(c.rosterDataLines->lines(), dataLines);
    verifyCounted(c);

    // Choosing each line loads the editors from its data line, where it has one.
    for (int line = 0; line < c.rosterList->count(); ++line) {
        c.rosterList->setCurrentRow(line);
        QVERIFY(c.updateBotButton->isEnabled());
        // The skill is field 3, checked only where the line has a data line with at least four
        // fields: "addbot 2 4 5 Hans" gives "5".
        if (line < dataLines.size() && dataLines[line].count(QLatin1Char(' ')) >= 3)
            QCOMPARE(c.botSkillEdit->text(), dataLines[line].section(QLatin1Char(' '), 3, 3));
    }
    // Update the last line, remove it, then remove the first.
    if (c.rosterList->count() > 0) {
        c.rosterList->setCurrentRow(c.rosterList->count() - 1);
        c.botSkillEdit->setText(QStringLiteral("9"));
        clickButton(c.updateBotButton);
        verifyCounted(c);
        c.rosterList->setCurrentRow(c.rosterList->count() - 1);
        clickButton(c.removeBotButton);
        verifyCounted(c);
        c.rosterList->setCurrentRow(0);
        clickButton(c.removeBotButton);
        verifyCounted(c);
        QCOMPARE(c.rosterList->count(), displayLines.size() - 2);
    }
    // Kept before the close, to compare with what a second start-up on the same fixture reads
    // back.
    const QStringList remainingDisplay = itemTexts(c.rosterList);
    const QStringList remainingData = c.rosterDataLines->lines();
    QVERIFY(loader.window()->close());

    // The close step saved both lists as they stood, and a new start-up reads them back.
    loader.startWindow();
    QCOMPARE(itemTexts(loader.controls().rosterList), remainingDisplay);
    QCOMPARE(loader.controls().rosterDataLines->lines(), remainingData);
    verifyCounted(loader.controls());
}

QTEST_MAIN(FaultSizeTest)
#include "fault_size_test.moc"
