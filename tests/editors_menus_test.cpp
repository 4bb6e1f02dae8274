/*
 * Checks that each menu action, and a mouse click on the Map Cycle tab, opens the matching editor
 * as a modal dialog whose parent is the main window, and that each opening reads its file from
 * disk again. MenuFixture points the shared controls at its own actions and tab label, which it
 * owns as children of the window. Each test then names the actions, builds EditorMenus over the
 * fixture's context, registers a handler with whenModalShown, and only then opens. The handler
 * records what it sees and rejects the dialog so the test can go on.
 */
#include "editors_fixture.h"
#include "widgets/menus/EditorMenus.h"
#include "widgets/kit/ClickableLabel.h"

#include <QAction>
#include <QDialog>
#include <QPlainTextEdit>
#include <QtTest>

// The main window's menu items and "Map Cycle" tab, wired to the editors.
struct MenuFixture : EditorFixture {
    // Owned by the fixture and parented to the window; the constructor hands their addresses to
    // controls.
    QAction mapCycleEditorAction{&window};
    QAction additionalCommandsAction{&window};
    QAction editMotdAction{&window};
    QAction editBotNamesAction{&window};
    ClickableLabel mapCycleTab{QStringLiteral("Map Cycle"), &window};

    // Fills controls before any EditorMenus is built from the fixture, then calls storeGameFolder,
    // as each MOTD test does before it opens an editor.
    MenuFixture()
    {
        controls.mapCycleEditorAction = &mapCycleEditorAction;
        controls.additionalCommandsAction = &additionalCommandsAction;
        controls.editMotdAction = &editMotdAction;
        controls.editBotNamesAction = &editBotNamesAction;
        controls.mapCycleTab = &mapCycleTab;
        storeGameFolder();
    }

    // "Label53" stands for the tab, which is clicked with the left button. Any other name is
    // looked up among the window's direct child QActions and triggered, so the test must set that
    // object name first or findChild returns null here.
    void open(const QString& opener)
    {
        if (opener == QLatin1String("Label53"))
            QTest::mouseClick(&mapCycleTab, Qt::LeftButton);
        else
            window.findChild<QAction*>(opener, Qt::FindDirectChildrenOnly)->trigger();
    }
};

class EditorMenusTest : public QObject {
    Q_OBJECT

private slots:
    void opensItsEditorModally_data();
    void opensItsEditorModally();
    void everyOpeningReadsTheFileAfresh();
};

// Two rows reach the same map cycle editor, one through the menu action and one through the tab,
// so both paths must give the same form name and caption.
void EditorMenusTest::opensItsEditorModally_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("formName");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Map Cycle Editor") << "mnumapcycleeditor"
                                      << "frmmapcycle"
                                      << "Map Cycle Editor";
    QTest::newRow("Map Cycle tab") << "Label53"
                                   << "frmmapcycle"
                                   << "Map Cycle Editor";
    QTest::newRow("Additional Commands") << "mnuAddcommands"
                                         << "frmaddcommands"
                                         << "Additional Commands";
    QTest::newRow("Change MOTD") << "mnumotd"
                                 << "frmmotd"
                                 << "Change MOTD";
    QTest::newRow("Edit Bot Names") << "mnueditbotnames"
                                    << "frmbotnames"
                                    << "Edit Bot Names";
}

void EditorMenusTest::opensItsEditorModally()
{
    QFETCH(QString, opener);
    QFETCH(QString, formName);
    QFETCH(QString, caption);

    // All four actions are named in every row, so whichever opener a row gives can be found by
    // open.
    MenuFixture fixture;
    fixture.mapCycleEditorAction.setObjectName(QStringLiteral("mnumapcycleeditor"));
    fixture.additionalCommandsAction.setObjectName(QStringLiteral("mnuAddcommands"));
    fixture.editMotdAction.setObjectName(QStringLiteral("mnumotd"));
    fixture.editBotNamesAction.setObjectName(QStringLiteral("mnueditbotnames"));
    EditorMenus menus(fixture.context, &fixture.window);

    QString shownName;
    QString shownCaption;
    QWidget* shownParent = nullptr;
    // Registered before open so it is in place when the editor appears; it captures the name,
    // title and parent, then rejects the dialog.
    auto handled = whenModalShown([&](QWidget* modal) {
        shownName = modal->objectName();
        shownCaption = modal->windowTitle();
        shownParent = modal->parentWidget();
        static_cast<QDialog*>(modal)->reject();
    });
    fixture.open(opener);

    QVERIFY(*handled);
    QCOMPARE(shownName, formName);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownParent, &fixture.window);
    // After rejection no QDialog may remain a child of the window.
    QCOMPARE(fixture.window.findChildren<QDialog*>().size(), 0);
}

// Writes "first", opens and reads the box, then overwrites the file with "second" and opens again;
// the second box must show the new text. The trailing CR LF does not appear in either box.
void EditorMenusTest::everyOpeningReadsTheFileAfresh()
{
    MenuFixture fixture;
    fixture.editMotdAction.setObjectName(QStringLiteral("mnumotd"));
    EditorMenus menus(fixture.context, &fixture.window);
    QStringList shownTexts;
    const auto readAndClose = [&](QWidget* modal) {
        shownTexts.append(modal->findChild<QPlainTextEdit*>(QStringLiteral("txtmotd"))->toPlainText());
        static_cast<QDialog*>(modal)->reject();
    };

    fixture.writeGameFile(QStringLiteral("dod/motd.txt"), "first\r\n");
    // Each opening gets its own handler, and each handler's flag is checked.
    auto firstShown = whenModalShown(readAndClose);
    fixture.open(QStringLiteral("mnumotd"));
    QVERIFY(*firstShown);
    fixture.writeGameFile(QStringLiteral("dod/motd.txt"), "second\r\n");
    auto secondShown = whenModalShown(readAndClose);
    fixture.open(QStringLiteral("mnumotd"));
    QVERIFY(*secondShown);

    QCOMPARE(shownTexts, (QStringList{"first", "second"}));
}

QTEST_MAIN(EditorMenusTest)
#include "editors_menus_test.moc"
