/*
 * Checks that each of the two setup menu actions opens a new modal dialog with the expected object
 * name and caption, parented to the main window and deleted once it is closed. The test builds a
 * bare WindowContext over a temporary program folder with fake services and lets SetupMenus
 * connect the two actions. whenModalShown catches the dialog, records its details and closes it,
 * so the test does not block in the dialog.
 */
#include "support/FakeServices.h"
#include "support/ModalDialogs.h"
#include "widgets/menus/SetupMenus.h"
#include "widgets/files/WidgetFiles.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/RunValues.h"
#include "widgets/window/WindowContext.h"

#include <QAction>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

class MenusTest : public QObject {
    Q_OBJECT

private slots:
    void menuOpensFreshModalDialog_data();
    void menuOpensFreshModalDialog();
};

void MenusTest::menuOpensFreshModalDialog_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Set Paths") << "mnusetpaths"
                               << "frmsetpath"
                               << "Set Paths";
    QTest::newRow("About") << "mnuabout"
                           << "frmAbout"
                           << "Rirezede Rudeve v1.2";
}

void MenusTest::menuOpensFreshModalDialog()
{
    QFETCH(QString, menu);
    QFETCH(QString, dialogName);
    QFETCH(QString, caption);

    QTemporaryDir programFolder;
    QWidget window;
    MainControls controls;
    // Only these two actions are filled in; they are the ones whose triggers this test follows.
    controls.setPathsAction = new QAction(QStringLiteral("Set Paths"), &window);
    controls.aboutAction = new QAction(QStringLiteral("About"), &window);
    RunValues values;
    values.programFolder = programFolder.path();
    values.settingsFilePath = values.programFolder + QStringLiteral("\\zorvobotloader.ini");
    FakeServices fakes;
    WidgetFiles files(fakes.messages, &window);
    // The restart callback does nothing, as no menu here asks for a restart.
    WindowContext context{controls, values, fakes.services, files, &window, [] {}};
    SetupMenus menus(context, &window);
    window.show();

    QPointer<QWidget> shown;
    QString shownName, shownCaption;
    QWidget* shownParent = nullptr;
    // The details are copied here because the dialog is closed at once and may already be deleted
    // when the checks run.
    const auto handled = whenModalShown([&](QWidget* modal) {
        shown = modal;
        shownName = modal->objectName();
        shownCaption = modal->windowTitle();
        shownParent = modal->parentWidget();
        modal->close();
    });
    (menu == QLatin1String("mnuabout") ? controls.aboutAction : controls.setPathsAction)->trigger();

    // QTRY_VERIFY keeps the event loop running until the callback has handled the dialog.
    QTRY_VERIFY(*handled);
    QCOMPARE(shownName, dialogName);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownParent, &window);
    // A QPointer becomes null only when the object is deleted, so this tells a deleted dialog from
    // one that is merely hidden.
    QTRY_VERIFY(shown.isNull()); // discarded once closed
}

QTEST_MAIN(MenusTest)
#include "dialogs_menus_test.moc"
