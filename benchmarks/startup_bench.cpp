// Main window start-up: construction, the whole start-up and the first showing, against a plain
// window with the same widgets and no file reading; and where the start-up's time goes.
#include "OpenWindow.h"
#include "PlainWindow.h"
#include "RatioRows.h"
#include "WidgetCensus.h"

#include "settings/Mod1.h"
#include "settings/SettingsKeys.h"

#include <benchmark/benchmark.h>

#include <QPixmapCache>

#include <array>

namespace {
const FixtureSizes Realistic;

const WidgetCensus& realisticCensus()
{
    static const WidgetCensus census = [] {
        const OpenWindow opened(sharedFixture(Realistic));
        return takeWidgetCensus(opened.window.get());
    }();
    return census;
}

// A program starts with nothing in its pixmap cache: neither the pictures it reads nor the
// controls' backgrounds that the style draws once and keeps. Each window of these benchmarks,
// the program's and the plain one alike, starts from an empty cache as the program does.
void forgetCachedPixmaps()
{
    QPixmapCache::clear();
}

void startupWindow(benchmark::State& state)
{
    const BenchFixture& fixture = sharedFixture(Realistic);
    for (auto _ : state) {
        auto opened = std::make_unique<OpenWindow>(fixture);
        state.PauseTiming();
        const QString fault = opened->startUpFault(Realistic);
        if (!fault.isEmpty())
            state.SkipWithError(qPrintable(fault));
        opened.reset();
        forgetCachedPixmaps();
        state.ResumeTiming();
    }
}

void startupPlainWindow(benchmark::State& state)
{
    const WidgetCensus& census = realisticCensus();
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = buildPlainWindow(census);
        window->show();
        settleEvents();
        state.PauseTiming();
        window.reset();
        forgetCachedPixmaps();
        state.ResumeTiming();
    }
    state.counters["widgets"] = double(census.shapes.size());
}

// The window built and shown without its start-up: what is left is the start-up's own work.
void startupWindowWithoutFormLoad(benchmark::State& state)
{
    const BenchFixture& fixture = sharedFixture(Realistic);
    FakeServices fakes;
    for (auto _ : state) {
        auto window = std::make_unique<ZuravAre_Loader>(fakes.services, fixture.programFolder());
        window->show();
        settleEvents();
        state.PauseTiming();
        window.reset();
        forgetCachedPixmaps();
        state.ResumeTiming();
    }
}

// Every key the start-up reads, each through ReadINI, which reads the file afresh.
void startupSettingsReads(benchmark::State& state)
{
    const QString settings = sharedFixture(Realistic).settingsFile();
    const QString section = QString::fromLatin1(SettingsFile::ReadSection);
    const std::array applicationKeys{
        ApplicationKeys::Term,    ApplicationKeys::FirstMapAtStartup, ApplicationKeys::AppPathCheck,
        ApplicationKeys::AppPath, ApplicationKeys::AppNameAtStartup,  ApplicationKeys::AddCommands};
    for (auto _ : state) {
        for (const ControlKey& key : controlKeys())
            benchmark::DoNotOptimize(
                ReadINI(section, QLatin1String(key.readKey), QLatin1String(key.defaultValue), settings).size());
        for (const ApplicationKey& key : applicationKeys)
            benchmark::DoNotOptimize(
                ReadINI(section, QLatin1String(key.readKey), QLatin1String(key.defaultValue), settings).size());
    }
    state.counters["reads"] = double(controlKeys().size() + applicationKeys.size());
}

BENCHMARK(startupWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(startupPlainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(startupWindowWithoutFormLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(startupSettingsReads)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool rows =
    registerRow({.what = "Main window start-up (construction, Form_Load, shown)",
                 .workload = "settings file with every key, 32 bots, two name files of 500 names, 60-map cycle, "
                             "both readmes, 40 maps",
                 .subject = "startupWindow",
                 .reference = "startupPlainWindow",
                 .referenceText = "plain QMainWindow with the same widgets (kind, place, visibility, caption), shown",
                 .limit = 1.5,
                 .whyNotMet = "the window built and shown without any of its start-up already costs about twice the "
                              "plain window (first breakdown row): its panels' layouts, editable combo boxes with "
                              "their completers, fonts and pictures, none of which a plain window has. Form_Load "
                              "then adds the rest: the two readme texts laid into their text boxes, the lists, the "
                              "pictures decoded, the maps folder listed and the settings. The settings reads, each "
                              "reading the file afresh as the program must, are a small share of it (second "
                              "breakdown row), so reading the file once would not bring the start-up near the "
                              "target either."}) &&
    registerRow({.what = "Start-up breakdown: the window built and shown, without Form_Load",
                 .workload = "as above",
                 .subject = "startupWindowWithoutFormLoad",
                 .reference = "startupPlainWindow",
                 .referenceText = "the plain window",
                 .limit = 0}) &&
    registerRow({.what = "Start-up breakdown: Form_Load's settings reads (every key through ReadINI)",
                 .workload = "as above",
                 .subject = "startupSettingsReads",
                 .reference = "startupWindow",
                 .referenceText = "the whole start-up",
                 .limit = 0});
} // namespace
