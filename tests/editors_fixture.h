#pragma once

#include "logic/settings/ProfileFile.h"
#include "support/Clicks.h"
#include "support/Controls.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/MenuEditors.h"
#include "support/ModalDialogs.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <QWidget>

#include <memory>

// A game folder in a temporary directory, a settings file beside it that points at it, and the
// parts of the main window the editors work with.
struct EditorFixture {
    QTemporaryDir folder;
    FakeServices fakes;
    QWidget window;
    FileListBox installedMaps{QStringLiteral("*.bsp"), &window};
    DataListBox currentMapCycle{&window};
    MainControls controls;
    RunValues values;
    WidgetFiles files{fakes.messages, &window};
    WindowContext context{controls, values, fakes.services, files, &window, {}};

    EditorFixture()
    {
        controls.installedMaps = &installedMaps;
        controls.currentMapCycle = &currentMapCycle;
        values.settingsFilePath = settingsFile();
        values.gameFolder = gameFolder();
        values.gameDataFolder = gameFolder() + QStringLiteral("dod\\");
    }

    // The game folder as the settings file holds it; names are appended to it directly.
    QString gameFolder() const { return folder.path() + QLatin1Char('/'); }
    QString settingsFile() const { return folder.path() + QStringLiteral("/zorvobotloader.ini"); }
    // A file or folder of the game, named with "/" separators.
    QString gamePath(const QString& relative) const { return gameFolder() + relative; }

    void storeGameFolder() { setting(QStringLiteral("AppPath"), gameFolder()); }
    void setting(const QString& key, const QString& value)
    {
        QVERIFY(!writeProfileValue(QStringLiteral("ZuravAre"), key, value, settingsFile()));
    }
    QString stored(const QString& key, const QString& missing = QStringLiteral("<missing>")) const
    {
        return readProfileValue(QStringLiteral("Zuravare"), key, missing, settingsFile());
    }
    void writeGameFile(const QString& relative, const QByteArray& bytes) { writeBytes(gamePath(relative), bytes); }
    QByteArray gameFile(const QString& relative) const { return readBytes(gamePath(relative)); }
};

// An editor opened on the fixture's main window and shown, as the menu would open it.
template <typename Editor> std::unique_ptr<Editor> openEditor(EditorFixture& fixture)
{
    std::unique_ptr<Editor> editor = editorFor<Editor>(fixture.context);
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        qWarning("%s was not shown", qPrintable(editor->objectName()));
    return editor;
}

// Ends an editor the way a test row names: "Save", "OK" or "Cancel" click that button, "Enter" and
// "Escape" press that key in keyTarget, anything else closes the window from its close box.
inline void endEditorBy(QWidget* editor, const QString& action, QWidget* keyTarget)
{
    if (action == QLatin1String("Save"))
        clickButton(editor, "Command1");
    else if (action == QLatin1String("OK"))
        clickButton(editor, "OKButton");
    else if (action == QLatin1String("Cancel"))
        clickButton(editor, "CancelButton");
    else if (action == QLatin1String("Enter"))
        QTest::keyClick(keyTarget, Qt::Key_Return);
    else if (action == QLatin1String("Escape"))
        QTest::keyClick(keyTarget, Qt::Key_Escape);
    else
        editor->close();
}

// The messages shown hold only the editor's save question, or nothing when it was not asked.
inline void verifySaveQuestion(const FakeMessageService& messages, bool asked, const QString& question)
{
    const QList<Message>& shown = messages.shown();
    QCOMPARE(shown.size(), asked ? 1 : 0);
    if (!asked)
        return;
    QCOMPARE(shown[0].text, question);
    QCOMPARE(shown[0].title, QStringLiteral("RirezEde Rudeve"));
    QCOMPARE(shown[0].icon, MessageIcon::Information);
    QCOMPARE(shown[0].buttons, MessageButtons::YesNo);
}
