/*
 * Keeps one fixture and one started-up window per FixtureSizes, so benchmarks of the same sizes
 * share both. Fixtures stay in one temporary folder until the process exits. Windows stay until
 * closeSharedWindows, which must run before the application object ends. An OpenWindow runs the
 * profile check, then the start-up, then one pass of events. startUpFault then compares the loaded
 * lists with the sizes.
 */
#include "OpenWindow.h"

#include "app/ProfileWarning.h"
#include "logic/profile/ProfileFiles.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/kit/FileListBox.h"
#include "widgets/window/MainControls.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <map>

const BenchFixture& sharedFixture(const FixtureSizes& sizes)
{
    // Both statics are created on the first call. Each new size gets its own subfolder, numbered
    // by how many fixtures exist: the third distinct size writes into fixture2.
    static QTemporaryDir root;
    static std::map<FixtureSizes, BenchFixture> fixtures;
    auto found = fixtures.find(sizes);
    if (found == fixtures.end()) {
        const QString folder = root.path() + QStringLiteral("/fixture%1").arg(fixtures.size());
        // BenchFixture writes all its files in its constructor, so this write happens once per
        // size. Map nodes never move, so the returned reference stays valid as more sizes are
        // added.
        found = fixtures.emplace(sizes, BenchFixture(folder, QStringLiteral(RUDEVE_PICTURES_FOLDER), sizes)).first;
    }
    return found->second;
}

namespace {
std::map<FixtureSizes, std::unique_ptr<OpenWindow>>& sharedWindows()
{
    static std::map<FixtureSizes, std::unique_ptr<OpenWindow>> windows;
    return windows;
}
} // namespace

OpenWindow& sharedWindow(const FixtureSizes& sizes)
{
    // operator[] inserts a null pointer for a new size, and the check below fills it. The map
    // keeps ownership of the window.
    std::unique_ptr<OpenWindow>& opened = sharedWindows()[sizes];
    if (!opened)
        opened = std::make_unique<OpenWindow>(sharedFixture(sizes));
    return *opened;
}

void closeSharedWindows()
{
    // Destroys every shared window. A later sharedWindow call opens a fresh one.
    sharedWindows().clear();
}

// fakes is declared before window, so it is constructed first and its services already exist when
// makeMainWindow receives them.
OpenWindow::OpenWindow(const BenchFixture& fixture) : window(makeMainWindow(fakes.services, fixture.programFolder()))
{
    // The program's host tries the profile's files before the start-up.
    warnWhenProfileCannotBeSaved(fakes.messages, settingsFileInFolder(fixture.programFolder()));
    window->startUp();
    window->show();
    settleEvents();
}

QString OpenWindow::startUpFault(const FixtureSizes& sizes) const
{
    // Any message shown during start-up counts as a fault, and all message texts are joined with "
    // / ".
    if (!fakes.messages.shown().isEmpty())
        return QStringLiteral("the start-up showed: ") + fakes.messages.texts().join(QStringLiteral(" / "));
    const MainControls& c = window->controls();
    // Only the first mismatch is reported. An empty result means every count matched the sizes.
    if (c.rosterList->count() != sizes.bots || c.rosterDataLines->count() != sizes.bots)
        return QStringLiteral("the roster did not load");
    if (c.alliedNamePool->count() != sizes.namesPerFile || c.axisNamePool->count() != sizes.namesPerFile)
        return QStringLiteral("the name pools did not load");
    if (c.currentMapCycle->count() != sizes.cycleMaps || c.installedMaps->count() != sizes.installedMaps)
        return QStringLiteral("the maps did not load");
    return QString();
}

void settleEvents()
{
    QCoreApplication::processEvents();
}
