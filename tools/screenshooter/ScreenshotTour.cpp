/*
 * Drives the screenshot tour. run builds the main window through makeMainWindow, pictures the
 * notice that its start-up shows, pictures the main window's panels, then opens each menu dialog
 * in turn and emits finished. Dialogs are modal, so pictureDialog arms whenModalShown before
 * opening one. The timer callbacks then run inside the dialog's own loop, picture the dialog and
 * close it, and pictureDialog spins events until its outcome is done. m_failures counts pictures
 * that were not written and decides the exit code.
 */
#include "ScreenshotTour.h"

#include "app/Subsystems.h"
#include "widgets/kit/ClickableLabel.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <memory>
#include <tuple>

namespace {
constexpr int WaitLimit_ms = 5000;
constexpr int Settle_ms = 200;

// Lets the window system show and paint what is pending.
void settle()
{
    QElapsedTimer clock;
    clock.start();
    // Events are handled in slices of at most 10 ms for 200 ms in all, with short sleeps in
    // between, so pending layout and painting finish before a grab.
    while (clock.elapsed() < Settle_ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
}

// Calls handler with the modal window as soon as one is shown, from the loop that shows it.
void whenModalShown(std::function<void(QWidget*)> handler, std::shared_ptr<QElapsedTimer> clock = nullptr)
{
    if (!clock) {
        clock = std::make_shared<QElapsedTimer>();
        clock->start();
    }
    QWidget* modal = QApplication::activeModalWidget();
    // The window must be exposed as well as visible before the handler gets it.
    if (modal && modal->isVisible() && modal->windowHandle() && modal->windowHandle()->isExposed()) {
        handler(modal);
        return;
    }
    // The same clock travels through every retry, so the 5000 ms limit counts from the first call.
    // After that the handler gets nullptr.
    if (clock->elapsed() > WaitLimit_ms) {
        handler(nullptr);
        return;
    }
    // The check is retried every 20 ms from a timer, which a modal dialog's own event loop still
    // runs.
    QTimer::singleShot(20, [handler, clock] { whenModalShown(handler, clock); });
}
} // namespace

ScreenshotTour::ScreenshotTour(Services& services, const QString& programFolder, const QDir& output)
    : m_services(services), m_programFolder(programFolder), m_output(output)
{
}

ScreenshotTour::~ScreenshotTour() = default;

void ScreenshotTour::run()
{
    m_output.mkpath(QStringLiteral("."));
    m_window = makeMainWindow(m_services, m_programFolder);
    // The settings file has not confirmed the notice, so the start-up shows it first.
    pictureDialog(QStringLiteral("frmFYI"), QStringLiteral("dialog-notice.png"), [this] { m_window->startUp(); });
    m_window->show();
    settle();
    pictureMainWindow();

    const MainControls& c = m_window->controls();
    const QList<std::tuple<QString, QString, QAction*>> dialogs{
        {QStringLiteral("frmmapcycle"), QStringLiteral("dialog-map-cycle.png"), c.mapCycleEditorAction},
        {QStringLiteral("frmmotd"), QStringLiteral("dialog-motd.png"), c.editMotdAction},
        {QStringLiteral("frmbotnames"), QStringLiteral("dialog-bot-names.png"), c.editBotNamesAction},
        {QStringLiteral("frmaddcommands"), QStringLiteral("dialog-additional-commands.png"),
         c.additionalCommandsAction},
        {QStringLiteral("frmsetpath"), QStringLiteral("dialog-set-paths.png"), c.setPathsAction},
        {QStringLiteral("frmAbout"), QStringLiteral("dialog-about.png"), c.aboutAction},
    };
    for (const auto& [dialogName, fileName, action] : dialogs)
        pictureDialog(dialogName, fileName, [action] { action->trigger(); });

    emit finished(m_failures == 0 ? 0 : 1);
}

// The Bot Information panel with the Allied sniper chosen, then the other three panels.
void ScreenshotTour::pictureMainWindow()
{
    const MainControls& c = m_window->controls();
    c.alliesOption->setChecked(true);
    // The rows follow SoldierClass's order (Random 0, Rifleman 1, Sergeant 2), so row 3 is the
    // sniper.
    c.classList->setCurrentRow(3);
    c.botNameBox->setEditText(QStringLiteral("Sgt. Baker"));
    settle();
    save(m_window.get(), QStringLiteral("main-bot-information.png"));

    const QList<std::pair<ClickableLabel*, QString>> panels{
        {c.botOptionsTab, QStringLiteral("main-zuravare-options.png")},
        {c.gameOptionsTab, QStringLiteral("main-day-of-defeat-options.png")},
        {c.dedicatedServerTab, QStringLiteral("main-dedicated-server-options.png")},
    };
    for (const auto& [tab, fileName] : panels) {
        emit tab->clicked();
        settle();
        save(m_window.get(), fileName);
    }
    // This puts the window back on its first panel before the dialogs are opened over it.
    emit c.botInformationTab->clicked();
}

void ScreenshotTour::pictureDialog(const QString& dialogName, const QString& fileName,
                                   const std::function<void()>& open)
{
    struct Outcome {
        bool done = false;
        bool pictured = false;
    };
    // The outcome is shared through a shared_ptr because the handler is copied into timer
    // callbacks. Both this frame's loop and the handler see the same flags.
    auto outcome = std::make_shared<Outcome>();
    whenModalShown([=, this](QWidget* modal) {
        outcome->done = true;
        if (!modal)
            return;
        settle();
        // A different modal is still closed, but pictured stays false, so it counts as a failure
        // below.
        if (modal->objectName() == dialogName) {
            save(modal, fileName);
            outcome->pictured = true;
        } else {
            std::fprintf(stderr, "expected %s, but %s showed\n", qPrintable(dialogName),
                         qPrintable(modal->objectName()));
        }
        // Dialogs are rejected, as with Cancel. Other modal widgets are simply closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    open();
    // A dialog that never showed leaves the watch running until it gives up.
    while (!outcome->done)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // A timeout also lands here, since the handler then set done without pictured.
    if (!outcome->pictured) {
        std::fprintf(stderr, "no picture of %s\n", qPrintable(dialogName));
        ++m_failures;
    }
}

void ScreenshotTour::save(QWidget* widget, const QString& fileName)
{
    const QString path = m_output.filePath(fileName);
    // Each path written is printed on standard output, and each failure goes to standard error and
    // is counted.
    if (widget->grab().save(path, "PNG")) {
        std::printf("%s\n", qPrintable(path));
        return;
    }
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++m_failures;
}
