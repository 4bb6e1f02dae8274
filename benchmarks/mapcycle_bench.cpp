// The map cycle editor: opening it on a large maps folder and cycle, against listing the folder
// and reading the file; and Add All at two sizes, which should cost in proportion.
#include "OpenWindow.h"
#include "RatioRows.h"
#include "ReferenceTimer.h"
#include "SaveOnce.h"

#include "widgets/editors/EditorMenus.h"
#include "widgets/editors/MapCycleEditor.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

namespace {
const FixtureSizes BigMapCycle{.installedMaps = 5000, .cycleMaps = 1000};
const FixtureSizes FiveThousandMaps{.installedMaps = 5000};
const FixtureSizes TenThousandMaps{.installedMaps = 10000};

QListWidget* listNamed(const QWidget* dialog, const char* name)
{
    return dialog->findChild<QListWidget*>(QLatin1String(name));
}

void mapCycleOpening(benchmark::State& state)
{
    OpenWindow& opened = sharedWindow(BigMapCycle);
    for (auto _ : state) {
        auto editor = mapCycleEditorFor(opened.window->context());
        editor->show();
        settleEvents();
        state.PauseTiming();
        const bool listed = listNamed(editor.get(), "FileMaps")->count() == BigMapCycle.installedMaps &&
                            listNamed(editor.get(), "lstmaps")->count() == BigMapCycle.cycleMaps + 1;
        editor.reset();
        if (!listed) {
            state.SkipWithError("the editor did not list every map and the whole cycle");
            break;
        }
        state.ResumeTiming();
    }
}

void mapCycleOpeningReference(benchmark::State& state)
{
    const BenchFixture& fixture = sharedFixture(BigMapCycle);
    // The sizes of the last listing and reading, for the check after the loop; the list and the
    // bytes themselves go at the end of each iteration, as the editor's do when it closes.
    qsizetype listed = 0;
    qsizetype read = 0;
    for (auto _ : state) {
        const QStringList maps =
            QDir(fixture.mapsFolder()).entryList({QStringLiteral("*.bsp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        listed = maps.size();
        read = fileBytes(fixture.mapCycleFile()).size();
        benchmark::DoNotOptimize(listed + read);
    }
    if (listed != BigMapCycle.installedMaps || read == 0 || read != QFileInfo(fixture.mapCycleFile()).size())
        state.SkipWithError("the reference did not list every map and read the whole cycle");
}

// The map cycle editor opened and shown on a maps folder, pressing its buttons.
class ShownEditor {
public:
    ShownEditor(OpenWindow& opened, int maps) : m_maps(maps), m_editor(mapCycleEditorFor(opened.window->context()))
    {
        m_editor->show();
        settleEvents();
    }

    void clear() { press("Command4"); }
    void addAll() { press("Command8"); }
    bool holdsNoMap() const { return listNamed(m_editor.get(), "lstmaps")->count() == 0; }
    bool holdsEveryMap() const { return listNamed(m_editor.get(), "lstmaps")->count() == m_maps; }

private:
    void press(const char* button)
    {
        m_editor->findChild<QPushButton*>(QLatin1String(button))->click();
        settleEvents();
    }

    int m_maps;
    std::unique_ptr<MapCycleEditor> m_editor;
};

// Add All of 10,000 maps, with Add All of 5,000 maps timed beside it.
void addAllGrowth(benchmark::State& state)
{
    ShownEditor large(sharedWindow(TenThousandMaps), TenThousandMaps.installedMaps);
    ShownEditor half(sharedWindow(FiveThousandMaps), FiveThousandMaps.installedMaps);
    ReferenceTimer halfFolder;
    // Each Add All follows its own Clear, so that both find the memory its list just gave back.
    for (auto _ : state) {
        state.PauseTiming();
        large.clear();
        const bool largeCleared = large.holdsNoMap();
        state.ResumeTiming();
        large.addAll();
        state.PauseTiming();
        half.clear();
        const bool halfCleared = half.holdsNoMap();
        halfFolder.run([&half] { half.addAll(); });
        if (!largeCleared || !halfCleared || !large.holdsEveryMap() || !half.holdsEveryMap()) {
            state.SkipWithError("Add All did not add every map to an empty cycle");
            break;
        }
        state.ResumeTiming();
    }
    halfFolder.report(state);
}

BENCHMARK(mapCycleOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(mapCycleOpeningReference)->Unit(benchmark::kMillisecond);
BENCHMARK(addAllGrowth)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool rows =
    registerRow({.what = "Opening the map cycle editor (constructed and shown)",
                 .workload = "5,000 \"*.bsp\" maps, 1,000-line cycle",
                 .subject = "mapCycleOpening",
                 .reference = "mapCycleOpeningReference",
                 .referenceText = "the maps folder listed with QDir and the cycle file read",
                 .limit = 3.0}) &&
    registerRow({.what = "Add All in the map cycle editor",
                 .workload = "10,000 maps against 5,000 maps",
                 .subject = "addAllGrowth",
                 .reference = besideReference("addAllGrowth"),
                 .referenceText = "Add All of 5,000 maps",
                 .limit = 2.2});
} // namespace
