// The close step: every option key written back and both roster files saved, against writing
// the same bytes once each.
#include "OpenWindow.h"
#include "RatioRows.h"
#include "ReferenceTimer.h"
#include "SaveOnce.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {
const FixtureSizes Realistic;
constexpr int Iterations = 60;

QList<QByteArray> closeStepFiles(const BenchFixture& fixture)
{
    return {fileBytes(fixture.settingsFile()), fileBytes(fixture.botsFile()), fileBytes(fixture.botDataFile())};
}

// Each close writes back what its start-up read, so the fixture stays as it was for the others.
void closeStep(benchmark::State& state)
{
    const BenchFixture& fixture = sharedFixture(Realistic);
    const QList<QByteArray> before = closeStepFiles(fixture);
    const QTemporaryDir referenceFolder;
    ReferenceTimer sameBytes;
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<OpenWindow>(fixture);
        state.ResumeTiming();
        opened->window->Form_Unload();
        state.PauseTiming();
        if (closeStepFiles(fixture) != before || !opened->fakes.messages.shown().isEmpty())
            state.SkipWithError("the close step did not write back what the start-up read");
        opened.reset();
        sameBytes.run([&] {
            for (int i = 0; i < before.size(); ++i)
                saveOnce(referenceFolder.filePath(QString::number(i)), before[i]);
        });
        state.ResumeTiming();
    }
    sameBytes.report(state);
}

BENCHMARK(closeStep)->Unit(benchmark::kMillisecond)->Iterations(Iterations);

[[maybe_unused]] const bool row = registerRow({
    .what = "Close step (Form_Unload)",
    .workload = "every option key, bots.txt and botdata.txt of 32 bots",
    .subject = "closeStep",
    .reference = besideReference("closeStep"),
    .referenceText = "the same three files written once each with QSaveFile",
    .limit = 2.0,
});
} // namespace
