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

QStringList closeStepPaths(const BenchFixture& fixture)
{
    return {fixture.settingsFile(), fixture.botsFile(), fixture.botDataFile()};
}

QList<QByteArray> closeStepFiles(const BenchFixture& fixture)
{
    QList<QByteArray> files;
    for (const QString& path : closeStepPaths(fixture))
        files.append(fileBytes(path));
    return files;
}

QList<ino_t> closeStepInodes(const BenchFixture& fixture)
{
    QList<ino_t> inodes;
    for (const QString& path : closeStepPaths(fixture))
        inodes.append(fileInode(path));
    return inodes;
}

// Why a close step did not rewrite each of its files with what the start-up read, or nothing.
const char* closeStepFault(const BenchFixture& fixture, const QList<ino_t>& inodesBefore,
                           const QList<QByteArray>& bytesBefore, const OpenWindow& opened)
{
    if (!opened.fakes.messages.shown().isEmpty())
        return "the close step showed a message";
    const QList<ino_t> inodesAfter = closeStepInodes(fixture);
    for (int i = 0; i < inodesAfter.size(); ++i) {
        if (inodesAfter[i] == 0 || inodesAfter[i] == inodesBefore[i])
            return "the close step did not rewrite every file";
    }
    if (closeStepFiles(fixture) != bytesBefore)
        return "the close step did not write back what the start-up read";
    return nullptr;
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
        const QList<ino_t> inodes = closeStepInodes(fixture);
        state.ResumeTiming();
        opened->window->saveOnClose();
        state.PauseTiming();
        const char* fault = closeStepFault(fixture, inodes, before, *opened);
        opened.reset();
        sameBytes.run([&] {
            for (int i = 0; i < before.size(); ++i)
                saveOnce(referenceFolder.filePath(QString::number(i)), before[i]);
        });
        if (fault) {
            state.SkipWithError(fault);
            break;
        }
        state.ResumeTiming();
    }
    sameBytes.report(state);
}

BENCHMARK(closeStep)->Unit(benchmark::kMillisecond)->Iterations(Iterations);

[[maybe_unused]] const bool row = registerRow({
    .what = "Close step (the options and the roster saved on close)",
    .workload = "every option key, bots.txt and botdata.txt of 32 bots",
    .subject = "closeStep",
    .reference = besideReference("closeStep"),
    .referenceText = "the same three files written once each with QSaveFile",
    .limit = 2.0,
});
} // namespace
