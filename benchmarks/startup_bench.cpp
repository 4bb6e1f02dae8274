// Main window start-up: construction, the whole start-up and the first showing, against a plain
// window with the same widgets and no file reading; and where the start-up's time goes.
#include "OpenWindow.h"
#include "PlainWindow.h"
#include "RatioRows.h"
#include "ReferenceTimer.h"
#include "WidgetCensus.h"

#include "logic/settings/SettingsKeys.h"
#include "logic/settings/SettingsSnapshot.h"

#include <benchmark/benchmark.h>

#include <QPixmapCache>

#include <algorithm>
#include <array>
#include <map>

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

// How many widgets of each kind a census lists.
std::map<QByteArray, qsizetype> widgetKinds(const WidgetCensus& census)
{
    std::map<QByteArray, qsizetype> kinds;
    for (const WidgetShape& shape : census.shapes)
        ++kinds[shape.kind];
    return kinds;
}

// Whether the program's window is shown with the same widgets as once it has started.
bool shownWithEveryControl(const QMainWindow& window)
{
    return window.isVisible() && widgetKinds(takeWidgetCensus(&window)) == widgetKinds(realisticCensus());
}

// Whether the plain window is shown with every widget of the census: at least as many of each
// kind, as Qt may add an inner widget of its own (its menu bar holds one more than the program's).
bool shownWithEveryCensusWidget(const QMainWindow& window)
{
    if (!window.isVisible())
        return false;
    std::map<QByteArray, qsizetype> missing = widgetKinds(realisticCensus());
    for (const auto& [kind, count] : widgetKinds(takeWidgetCensus(&window)))
        missing[kind] -= count;
    return std::all_of(missing.begin(), missing.end(), [](const auto& kind) { return kind.second <= 0; });
}

const char* const PlainWindowFault = "the plain window was not shown with every widget";

// The reference, timed beside each start-up: the plain window built and shown. Each is closed
// and the cache emptied after it, untimed, so that both start alike. False when the plain
// window was not shown with every widget of the census.
bool timePlainWindow(ReferenceTimer& plain)
{
    const WidgetCensus& census = realisticCensus();
    std::unique_ptr<QMainWindow> window;
    plain.run([&] {
        window = buildPlainWindow(census);
        window->show();
        settleEvents();
    });
    const bool built = shownWithEveryCensusWidget(*window);
    window.reset();
    forgetCachedPixmaps();
    return built;
}

void startupWindow(benchmark::State& state)
{
    const BenchFixture& fixture = sharedFixture(Realistic);
    ReferenceTimer plain;
    for (auto _ : state) {
        auto opened = std::make_unique<OpenWindow>(fixture);
        state.PauseTiming();
        QString fault = opened->startUpFault(Realistic);
        opened.reset();
        forgetCachedPixmaps();
        if (!timePlainWindow(plain) && fault.isEmpty())
            fault = PlainWindowFault;
        if (!fault.isEmpty()) {
            state.SkipWithError(qPrintable(fault));
            break;
        }
        state.ResumeTiming();
    }
    plain.report(state);
    state.counters["widgets"] = double(realisticCensus().shapes.size());
}

// The window built and shown without its start-up: what is left is the start-up's own work.
void startupWindowWithoutReading(benchmark::State& state)
{
    const BenchFixture& fixture = sharedFixture(Realistic);
    FakeServices fakes;
    ReferenceTimer plain;
    for (auto _ : state) {
        auto window = makeMainWindow(fakes.services, fixture.programFolder());
        window->show();
        settleEvents();
        state.PauseTiming();
        const char* fault = nullptr;
        if (!shownWithEveryControl(*window) || !fakes.messages.shown().isEmpty())
            fault = "the window was not shown with every control, or it showed a message";
        window.reset();
        forgetCachedPixmaps();
        if (!timePlainWindow(plain) && !fault)
            fault = PlainWindowFault;
        if (fault) {
            state.SkipWithError(fault);
            break;
        }
        state.ResumeTiming();
    }
    plain.report(state);
}

// The settings as the start-up reads them: the file once, every option key and the two
// application keys read with it found in that one reading.
void startupSettingsReads(benchmark::State& state)
{
    const BenchFixture& fixture = sharedFixture(Realistic);
    const QString settingsPath = fixture.settingsFile();
    const QString section = QString::fromLatin1(SettingsFile::ReadSection);
    const std::array applicationKeys{ApplicationKeys::StartMapAtStartup, ApplicationKeys::GameFolderCheck};
    const auto readEveryKey = [&](const auto& use) {
        const SettingsSnapshot settings(settingsPath);
        for (const OptionKey& key : OptionKeys)
            use(settings.read(section, QLatin1String(key.readKey), QLatin1String(key.defaultValue)));
        for (const ApplicationKey& key : applicationKeys)
            use(settings.read(section, QLatin1String(key.readKey), QLatin1String(key.defaultValue)));
    };
    // The length of every value read: the values themselves go as soon as they are read, as the
    // start-up's do once they are in their controls.
    qsizetype readLength = 0;
    for (auto _ : state)
        readEveryKey([&readLength](const QString& value) { readLength += value.size(); });
    benchmark::DoNotOptimize(readLength);
    state.counters["reads"] = double(OptionKeys.size() + applicationKeys.size());

    // Every reading found what the fixture's settings file holds: the same reading once more
    // finds each value, and the timed ones found values of the same lengths.
    QStringList stored = storedControlValues();
    stored << QString::fromLatin1(StoredStartMap) << fixture.gameFolder();
    QStringList found;
    readEveryKey([&found](const QString& value) { found.append(value); });
    if (found != stored || readLength != stored.join(QString()).size() * state.iterations())
        state.SkipWithError("the reads did not find the values the settings file holds");
}

BENCHMARK(startupWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(startupWindowWithoutReading)->Unit(benchmark::kMillisecond);
BENCHMARK(startupSettingsReads)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool rows =
    registerRow({.what = "Main window start-up (construction, start-up, shown)",
                 .workload = "settings file with every key, 32 bots, two name files of 500 names, 60-map cycle, "
                             "both readmes, 40 maps",
                 .subject = "startupWindow",
                 .reference = besideReference("startupWindow"),
                 .referenceText = "plain QMainWindow with the same widgets (kind, place, visibility, caption), shown",
                 .limit = 1.5,
                 .whyNotMet =
                     "the plain window is the window's widgets alone, placed at fixed positions, empty and with "
                     "no file read; the start-up is the program's own work on top of them, and it cannot all go. "
                     "Counted with callgrind, about a quarter of the start-up's instructions are its reading of the "
                     "files, which "
                     "the plain window does not have at all: the two readmes put into their text boxes (a "
                     "text document block for each of their lines, about 40% of that reading), the settings into "
                     "43 controls, the three pictures decoded, the maps folder listed and five list files read. "
                     "The rest is the window built and shown (first breakdown row): the panels' layouts measure "
                     "every caption, where the plain window measures nothing, and the first painting draws the "
                     "roster's 32 lines, the class list, the pictures and the menus' captions, where the plain "
                     "window's lists and menus are empty. That part alone takes most of the allowance, and "
                     "the reading's work comes on top of it. Removed already, each found with the profiler: "
                     "editable boxes building their drop-down list and completer before they are used, the tab "
                     "and link captions laying out a rich text document, every control drawing its own button "
                     "background because it had a palette of its own, the settings file read once per key and "
                     "each option control looked for through the whole window, the "
                     "pictures scaled at every paint, the roster measuring each of its lines, and the hidden "
                     "lists attaching a model view they never show"}) &&
    registerRow({.what = "Start-up breakdown: the window built and shown, without reading the files",
                 .workload = "as above",
                 .subject = "startupWindowWithoutReading",
                 .reference = besideReference("startupWindowWithoutReading"),
                 .referenceText = "the plain window",
                 .limit = 0}) &&
    registerRow({.what = "Start-up breakdown: the settings reading (the file read once, every key found in it)",
                 .workload = "as above",
                 .subject = "startupSettingsReads",
                 .reference = "startupWindow",
                 .referenceText = "the whole start-up",
                 .limit = 0});
} // namespace
