#include "core/LoaderContext.h"
#include "core/MainControls.h"
#include "core/RunValues.h"
#include "dialogs/SetupMenus.h"
#include "settings/Mod1.h"
#include "support/FakeServices.h"
#include "support/ModalDialogs.h"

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
    controls.mnusetpaths = new QAction(QStringLiteral("Set Paths"), &window);
    controls.mnuabout = new QAction(QStringLiteral("About"), &window);
    RunValues values;
    values.programFolder = programFolder.path();
    values.settingsFilePath = values.programFolder + QStringLiteral("\\zorvobotloader.ini");
    FakeServices fakes;
    Mod1 files(fakes.messages, &window);
    LoaderContext context{controls, values, fakes.services, files, &window, [] {}};
    SetupMenus menus(context, &window);
    window.show();

    QPointer<QWidget> shown;
    QString shownName, shownCaption;
    QWidget* shownParent = nullptr;
    const auto handled = whenModalShown([&](QWidget* modal) {
        shown = modal;
        shownName = modal->objectName();
        shownCaption = modal->windowTitle();
        shownParent = modal->parentWidget();
        modal->close();
    });
    (menu == QLatin1String("mnuabout") ? controls.mnuabout : controls.mnusetpaths)->trigger();

    QTRY_VERIFY(*handled);
    QCOMPARE(shownName, dialogName);
    QCOMPARE(shownCaption, caption);
    QCOMPARE(shownParent, &window);
    QTRY_VERIFY(shown.isNull()); // discarded once closed
}

QTEST_MAIN(MenusTest)
#include "dialogs_menus_test.moc"
