// Binary garbage, or a line of a megabyte, in any file the program reads: the start-up, the
// work in the window, the editors and the close step all run to their end, in bounded time,
// and no file that the program only reads changes.
#include "support/FakeServices.h"
#include "support/FaultInjection.h"
#include "support/FileBytes.h"
#include "support/MenuEditors.h"
#include "widgets/editors/BotNamesEditor.h"
#include "widgets/editors/MapCycleEditor.h"
#include "widgets/editors/MotdEditor.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"
#include "widgets/window/PanelSwitching.h"

#include <QtTest>
#include <QtWidgets>

#include <algorithm>
#include <functional>

namespace {
constexpr qsizetype GarbageSize = 64 * 1024;
constexpr qsizetype LongLine = 1024 * 1024;
constexpr qint64 Bound_ms = 15000;

const QString Program = QStringLiteral("program/");
const QString GameData = QStringLiteral("game/dod/");
const QString BotAddOn = QStringLiteral("game/dod/zuravare/");

// A line of a megabyte of letters, then the line ending and the file as it usually is.
QByteArray longLineThen(const QByteArray& usual)
{
    QByteArray line(LongLine, 'x');
    for (qsizetype i = 0; i < line.size(); i += 26)
        line[i] = char('a' + (i / 26) % 26);
    return line + "\r\n" + usual;
}

// What a file holds instead of its usual bytes, made from them.
using FileContent = std::function<QByteArray(QByteArray usual)>;

FileContent replacedBy(const QByteArray& bytes)
{
    return [bytes](const QByteArray&) { return bytes; };
}

template <typename Editor> void openAndCancel(MainWindow& window)
{
    const std::unique_ptr<Editor> made = editorFor<Editor>(window.context());
    Editor& editor = *made;
    editor.show();
    editor.reject();
}

// Everything the window offers that reads what the files brought in.
void workThroughTheWindow(MainWindow& window, FakeServices& fakes)
{
    MainControls& c = window.controls();
    for (const Panel panel : {Panel::BotOptions, Panel::GameOptions, Panel::DedicatedServer, Panel::BotInformation})
        showPanel(c, panel);
    c.alliesOption->click();
    c.axisOption->click();
    c.autoTeamOption->click();
    for (int line = 0; line < std::min(c.rosterList->count(), 20); ++line)
        c.rosterList->setCurrentRow(line);
    c.randomBotButton->click();  // Random Bot
    c.fillServerButton->click(); // Fill Server
    c.rosterList->setCurrentRow(0);
    c.removeBotButton->click(); // Remove Bot
    fakes.messages.answerNext(MessageAnswer::Yes);
    c.applyConfigButton->click(); // Apply Config
    openAndCancel<MotdEditor>(window);
    openAndCancel<BotNamesEditor>(window);
    openAndCancel<MapCycleEditor>(window);
}
} // namespace

Q_DECLARE_METATYPE(FileContent)

class FaultGarbageTest : public QObject {
    Q_OBJECT

private slots:
    void hostileFile_data();
    void hostileFile();
};

void FaultGarbageTest::hostileFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<FileContent>("content");
    QTest::addColumn<QStringList>("startupMessages");
    QTest::addColumn<QStringList>("startupDialogs");

    const QStringList none;
    const QStringList readFiles{Program + "zorvobotloader.ini", Program + "bots.txt",
                                Program + "botdata.txt",        Program + "alliedflag.jpg",
                                GameData + "mapcycle.txt",      GameData + "readme.txt",
                                GameData + "motd.txt",          BotAddOn + "zorvobotreadme.txt",
                                BotAddOn + "allied_names.txt",  BotAddOn + "axis_names.txt"};
    quint32 seed = 1;
    for (const QString& file : readFiles) {
        const bool settings = file.endsWith(QLatin1String(".ini"));
        // Garbage settings hold no game folder and no confirmed notice; the path dialog, closed
        // with its empty path box, warns of the empty path.
        QTest::addRow("garbage in %s", qPrintable(file))
            << file << replacedBy(garbageBytes(GarbageSize, seed++))
            << (settings ? QStringList{"Enter Valid Path", "You must enter Path"} : none)
                                                         << (settings ? QStringList{"frmFYI", "frmsetpath"} : none);
    }
    // In the settings file the long line comes before the section; a 1 MB value goes to a key
    // that the start-up reads and the close step leaves alone.
    for (const QString& file : readFiles) {
        if (!file.endsWith(QLatin1String(".jpg")))
            QTest::addRow("1 MB line in %s", qPrintable(file)) << file << FileContent(longLineThen) << none << none;
    }
    QTest::newRow("1 MB value in the settings file")
        << Program + "zorvobotloader.ini" << FileContent([](QByteArray usual) {
               return usual.replace("AddCommands=\r\n", "AddCommands=" + longLineThen(""));
           })
        << none << none;
}

void FaultGarbageTest::hostileFile()
{
    QFETCH(QString, file);
    QFETCH(FileContent, content);
    QFETCH(QStringList, startupMessages);
    QFETCH(QStringList, startupDialogs);

    LoaderFixture loader;
    writeInstallation(loader, loader.gameFolder());
    const QString path = loader.root() + QLatin1Char('/') + file;
    const QByteArray usual = readBytes(path);
    QVERIFY(!usual.isEmpty());
    writeBytes(path, content(usual));
    const FileTree before = filesUnder(loader.root());
    const ModalCloser closer;
    QElapsedTimer clock;
    clock.start();

    MainWindow& window = loader.startWindow();
    QCOMPARE(loader.fakes.messages.texts(), startupMessages);
    QCOMPARE(closer.closed(), startupDialogs);
    workThroughTheWindow(window, loader.fakes);
    QVERIFY(window.close());
    QVERIFY2(clock.elapsed() < Bound_ms, qPrintable(QString::number(clock.elapsed())));

    const FileTree after = filesUnder(loader.root());
    for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
        const QString& name = entry.key();
        if (name.endsWith(QLatin1String("bot.cfg")) || name.endsWith(QLatin1String("bots.txt")) ||
            name.endsWith(QLatin1String("botdata.txt")))
            continue; // written by Apply Config and the close step
        if (name.endsWith(QLatin1String(".ini")))
            QVERIFY2(after.value(name).startsWith(entry.value()), "the settings file lost bytes");
        else
            QVERIFY2(after.value(name) == entry.value(), qPrintable(name + QStringLiteral(" changed")));
    }
}

QTEST_MAIN(FaultGarbageTest)
#include "fault_garbage_test.moc"
