// A names file of 100,000 names loaded into the name box (choosing a team) and into a name pool,
// against splitting the same file into a list of texts.
#include "OpenWindow.h"
#include "RatioRows.h"
#include "ReferenceTimer.h"
#include "SaveOnce.h"

#include "widgets/files/WidgetFiles.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/roster/TeamSelection.h"
#include "widgets/window/MainControls.h"
#include "widgets/window/WindowContext.h"

#include <benchmark/benchmark.h>

#include <QComboBox>

namespace {
const FixtureSizes ManyNames{.namesPerFile = 100000};

QStringList splitNames(const QString& file)
{
    return QString::fromLatin1(fileBytes(file)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The reference, timed beside each load: the same file split into a list of texts. As a load's
// list is emptied before it and not timed, the split's list is dropped after it and not timed,
// so that both find the memory the same way. False when the split did not get every name.
bool timeSplit(ReferenceTimer& split)
{
    const QString file = sharedFixture(ManyNames).alliedNamesFile();
    QStringList names;
    split.run([&] { names = splitNames(file); });
    return names.size() == ManyNames.namesPerFile;
}

// Choosing Allies fills the name box from the Allied names file.
void namesIntoNameBox(benchmark::State& state)
{
    OpenWindow& opened = sharedWindow(ManyNames);
    TeamSelection selection(opened.window->context(), nullptr);
    QComboBox* nameBox = opened.window->controls().botNameBox;
    ReferenceTimer split;
    for (auto _ : state) {
        state.PauseTiming();
        nameBox->clear();
        settleEvents();
        state.ResumeTiming();
        selection.chooseArmy(Army::Allies);
        settleEvents();
        state.PauseTiming();
        if (nameBox->count() != ManyNames.namesPerFile || !timeSplit(split)) {
            state.SkipWithError("the name box or the reference did not get every name");
            break;
        }
        state.ResumeTiming();
    }
    split.report(state);
}

void namesIntoPool(benchmark::State& state)
{
    OpenWindow& opened = sharedWindow(ManyNames);
    DataListBox* pool = opened.window->controls().alliedNamePool;
    const QString file = opened.window->values().gameDataFolder + QStringLiteral("\\zuravare\\allied_names.txt");
    ReferenceTimer split;
    for (auto _ : state) {
        state.PauseTiming();
        pool->clear();
        settleEvents();
        state.ResumeTiming();
        opened.window->context().files.loadList(pool, file);
        settleEvents();
        state.PauseTiming();
        if (pool->count() != ManyNames.namesPerFile || !timeSplit(split)) {
            state.SkipWithError("the pool or the reference did not get every name");
            break;
        }
        state.ResumeTiming();
    }
    split.report(state);
}

BENCHMARK(namesIntoNameBox)->Unit(benchmark::kMillisecond);
BENCHMARK(namesIntoPool)->Unit(benchmark::kMillisecond);

const char* const SplitFile = "the file read and split into a QStringList";

[[maybe_unused]] const bool rows = registerRow({.what = "Names file into the name box (choosing Allies)",
                                                .workload = "100,000 names",
                                                .subject = "namesIntoNameBox",
                                                .reference = besideReference("namesIntoNameBox"),
                                                .referenceText = SplitFile,
                                                .limit = 3.0}) &&
                                   registerRow({.what = "Names file into a name pool (loaded into a hidden list)",
                                                .workload = "100,000 names",
                                                .subject = "namesIntoPool",
                                                .reference = besideReference("namesIntoPool"),
                                                .referenceText = SplitFile,
                                                .limit = 3.0});
} // namespace
