// Binary garbage, or a line of a megabyte, in any file the program reads: the start-up, the
// work in the window, the editors and the close step all run to their end, in bounded time,
// and no file that the program only reads changes.
#include "core/MainControls.h"
#include "core/PanelSwitching.h"
#include "core/ZuravAre_Loader.h"
#include "editors/frmbotnames.h"
#include "editors/frmmapcycle.h"
#include "editors/frmmotd.h"
#include "support/FakeServices.h"
#include "support/FaultInjection.h"
#include "support/ModalDialogs.h"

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

template <typename Editor> void openAndCancel(ZuravAre_Loader& window)
{
    Editor editor(window.context(), &window);
    editor.show();
    editor.reject();
}

// Everything the window offers that reads what the files brought in.
void workThroughTheWindow(ZuravAre_Loader& window, FakeServices& fakes)
{
    MainControls& c = window.controls();
    for (const Panel panel : {Panel::BotOptions, Panel::DodOptions, Panel::DedicatedServer, Panel::BotInformation})
        showPanel(c, panel);
    c.optallies->click();
    c.optaxis->click();
    c.optauto->click();
    for (int line = 0; line < std::min(c.lstbots->count(), 20); ++line)
        c.lstbots->setCurrentRow(line);
    c.Command10->click(); // Random Bot
    c.Command8->click();  // Fill Server
    c.lstbots->setCurrentRow(0);
    c.Command2->click(); // Remove Bot
    fakes.messages.answerNext(MessageAnswer::Yes);
    c.Command4->click(); // Apply Config
    openAndCancel<frmmotd>(window);
    openAndCancel<frmbotnames>(window);
    openAndCancel<frmmapcycle>(window);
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
        // Garbage settings hold no game folder and no confirmed notice.
        QTest::addRow("garbage in %s", qPrintable(file)) << file << replacedBy(garbageBytes(GarbageSize, seed++))
                                                         << (settings ? QStringList{"Enter Valid Path"} : none)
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

    ZuravAre_Loader& window = loader.startWindow();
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
