#include "OpenWindow.h"

#include "core/DataListBox.h"
#include "core/FileListBox.h"
#include "core/MainControls.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTemporaryDir>

#include <map>

const BenchFixture& sharedFixture(const FixtureSizes& sizes)
{
    static QTemporaryDir root;
    static std::map<FixtureSizes, BenchFixture> fixtures;
    auto found = fixtures.find(sizes);
    if (found == fixtures.end()) {
        const QString folder = root.path() + QStringLiteral("/fixture%1").arg(fixtures.size());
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
    std::unique_ptr<OpenWindow>& opened = sharedWindows()[sizes];
    if (!opened)
        opened = std::make_unique<OpenWindow>(sharedFixture(sizes));
    return *opened;
}

void closeSharedWindows()
{
    sharedWindows().clear();
}

OpenWindow::OpenWindow(const BenchFixture& fixture)
    : window(std::make_unique<ZuravAre_Loader>(fakes.services, fixture.programFolder()))
{
    window->Form_Load();
    window->show();
    settleEvents();
}

QString OpenWindow::startUpFault(const FixtureSizes& sizes) const
{
    if (!fakes.messages.shown().isEmpty())
        return QStringLiteral("the start-up showed: ") + fakes.messages.texts().join(QStringLiteral(" / "));
    const MainControls& c = window->controls();
    if (c.lstbots->count() != sizes.bots || c.lstbotsdata->count() != sizes.bots)
        return QStringLiteral("the roster did not load");
    if (c.lstrandallied->count() != sizes.namesPerFile || c.lstrandaxis->count() != sizes.namesPerFile)
        return QStringLiteral("the name pools did not load");
    if (c.lstcurrentmapcycle->count() != sizes.cycleMaps || c.File1->count() != sizes.installedMaps)
        return QStringLiteral("the maps did not load");
    return QString();
}

void settleEvents()
{
    QCoreApplication::processEvents();
}
