// Apply Config with the question answered Yes, against writing the same bot.cfg once; the cost
// per bot of a large roster against that of a small one; and how the cost grows with the roster.
#include "OpenWindow.h"
#include "RatioRows.h"
#include "ReferenceTimer.h"
#include "SaveOnce.h"

#include "widgets/config/ApplyConfig.h"
#include "widgets/kit/DataListBox.h"
#include "widgets/services/MessageService.h"
#include "widgets/window/MainControls.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <map>

namespace {
// SmallRoster equals the default bot count. MiddleRoster is half of LargeRoster, so the growth row
// compares a doubling of the roster.
constexpr int SmallRoster = 32;
constexpr int MiddleRoster = 5000;
constexpr int LargeRoster = 10000;

// A window on a roster of the given size, with the Apply Config handlers attached to it.
struct ApplyBench {
    FixtureSizes sizes;
    // These references point into the shared caches, which outlive every benchmark until
    // closeSharedWindows runs.
    const BenchFixture& fixture;
    OpenWindow& opened;
    ApplyConfig& apply;
};

ApplyBench applyBench(int bots)
{
    // One ApplyConfig per roster size, built on that size's window and reused by every benchmark
    // at that size.
    static std::map<int, ApplyConfig*> handlers;
    // Only bots differs from the defaults, so the 32-bot bench uses the default FixtureSizes and
    // shares that fixture and window.
    const FixtureSizes sizes{.bots = bots};
    OpenWindow& opened = sharedWindow(sizes);
    ApplyConfig*& apply = handlers[bots];
    if (!apply)
        apply = new ApplyConfig(opened.window->context(), opened.window.get());
    return {sizes, sharedFixture(sizes), opened, *apply};
}

// One apply, answered Yes, as the references need the file it writes.
void applyOnce(const ApplyBench& bench)
{
    // The Yes answer is scripted before the call, and the shown message is cleared afterwards so
    // that later count checks start from zero.
    bench.opened.fakes.messages.answerNext(MessageAnswer::Yes);
    bench.apply.applyConfig();
    bench.opened.fakes.messages.clear();
}

// Every option line and then one data line per bot.
bool wroteTheRoster(const ApplyBench& bench)
{
    const DataListBox* output = bench.opened.window->controls().configPreview;
    // The file ends in a newline, so splitting it yields one extra empty piece. That is why the
    // count is output lines plus one and the last real line is at size - 2: "a\nb\naddbot x\n"
    // gives four pieces, with the addbot line at index 2. count > bots requires at least one
    // option line besides the bot lines.
    const QList<QByteArray> lines = fileBytes(bench.fixture.botConfigFile()).split('\n');
    return output->count() > bench.sizes.bots && lines.size() == output->count() + 1 &&
           lines[lines.size() - 2].startsWith("addbot ");
}

// Tells whether an apply since the last call replaced bot.cfg with the bytes of the first, as an
// apply of an unchanged roster does; a file left as it was does not count.
class RewriteCheck {
public:
    // The baseline bytes and inode come from the file that the earlier applyOnce wrote.
    explicit RewriteCheck(const ApplyBench& bench)
        : m_path(bench.fixture.botConfigFile()), m_bytes(fileBytes(m_path)), m_inode(fileInode(m_path))
    {
    }

    const QByteArray& bytes() const { return m_bytes; }

    bool rewroteTheSameBytes()
    {
        // The stored inode is updated on every call, so each check judges only the writes since
        // the previous call.
        const ino_t inode = fileInode(m_path);
        // An inode of 0 means the file is missing, and an unchanged inode means the file was not
        // replaced.
        const bool replaced = inode != 0 && inode != m_inode;
        m_inode = inode;
        return replaced && fileBytes(m_path) == m_bytes;
    }

private:
    QString m_path;
    QByteArray m_bytes;
    ino_t m_inode;
};

void applyConfig(benchmark::State& state, int bots)
{
    const ApplyBench bench = applyBench(bots);
    // This untimed apply writes bot.cfg so that RewriteCheck has a baseline and every timed apply
    // rewrites an existing file rather than creating one.
    applyOnce(bench);
    RewriteCheck rewrite(bench);
    const QTemporaryDir referenceFolder;
    ReferenceTimer sameBytes;
    FakeMessageService& messages = bench.opened.fakes.messages;
    for (auto _ : state) {
        messages.answerNext(MessageAnswer::Yes);
        bench.apply.applyConfig();
        // The check and the reference write run while timing is paused, so they stay out of the
        // subject time yet still meet the same machine load iteration by iteration.
        state.PauseTiming();
        const bool rewrote = rewrite.rewroteTheSameBytes();
        // The reference writes into its own temporary folder, leaving the fixture's bot.cfg
        // untouched.
        sameBytes.run([&] { saveOnce(referenceFolder.filePath(QStringLiteral("bot.cfg")), rewrite.bytes()); });
        if (!rewrote) {
            state.SkipWithError("Apply Config did not rewrite bot.cfg");
            break;
        }
        state.ResumeTiming();
    }
    sameBytes.report(state);
    // Each apply shows exactly one question, so the number of shown messages must equal the number
    // of iterations.
    if (messages.shown().size() != qsizetype(state.iterations()) || !wroteTheRoster(bench))
        state.SkipWithError("Apply Config did not write bot.cfg");
    messages.clear();
}

// What Apply Config must do in memory at any speed of writing: read the roster's data lines
// out of their list and refill the output list with every line.
void applyConfigListWork(benchmark::State& state, int bots)
{
    const ApplyBench bench = applyBench(bots);
    applyOnce(bench);
    const QByteArray written = fileBytes(bench.fixture.botConfigFile());
    const QTemporaryDir referenceFolder;
    ReferenceTimer sameBytes;
    const MainControls& controls = bench.opened.window->controls();
    // The preview holds the option lines followed by one line per bot, so dropping the last bots
    // entries leaves only the option lines: 10,040 lines at 10,000 bots leaves 40.
    const QStringList optionLines = controls.configPreview->lines().mid(0, controls.configPreview->count() - bots);
    DataListBox output;
    for (auto _ : state) {
        // The lines are joined inside the timed part, so reading the data lines and concatenating
        // them are both measured.
        const QStringList lines = optionLines + controls.rosterDataLines->lines();
        output.setLines(lines);
        state.PauseTiming();
        sameBytes.run([&] { saveOnce(referenceFolder.filePath(QStringLiteral("bot.cfg")), written); });
        state.ResumeTiming();
    }
    sameBytes.report(state);
    // The refilled list must equal the preview the real apply produced.
    if (output.lines() != controls.configPreview->lines())
        state.SkipWithError("the output list did not get every option line and every data line");
}

// Apply Config at 10,000 bots, with Apply Config at 5,000 bots timed beside it.
void applyConfigGrowth(benchmark::State& state)
{
    // Two windows on two separate fixtures, each warmed by one untimed apply.
    const ApplyBench large = applyBench(LargeRoster);
    const ApplyBench half = applyBench(MiddleRoster);
    applyOnce(large);
    applyOnce(half);
    RewriteCheck largeRewrite(large);
    RewriteCheck halfRewrite(half);
    ReferenceTimer halfRoster;
    for (auto _ : state) {
        large.opened.fakes.messages.answerNext(MessageAnswer::Yes);
        large.apply.applyConfig();
        state.PauseTiming();
        half.opened.fakes.messages.answerNext(MessageAnswer::Yes);
        // The half-size apply is the reference and is timed while the large apply's timing is
        // paused.
        halfRoster.run([&half] { half.apply.applyConfig(); });
        // largeRewrote is computed on its own line so that its check, and its inode update, runs
        // every iteration. halfRewrite is always called because it is the left operand of the
        // condition.
        const bool largeRewrote = largeRewrite.rewroteTheSameBytes();
        if (!halfRewrite.rewroteTheSameBytes() || !largeRewrote) {
            state.SkipWithError("Apply Config did not rewrite bot.cfg");
            break;
        }
        state.ResumeTiming();
    }
    halfRoster.report(state);
    if (large.opened.fakes.messages.shown().size() != qsizetype(state.iterations()) ||
        half.opened.fakes.messages.shown().size() != qsizetype(state.iterations()) || !wroteTheRoster(large) ||
        !wroteTheRoster(half))
        state.SkipWithError("Apply Config did not write bot.cfg");
    large.opened.fakes.messages.clear();
    half.opened.fakes.messages.clear();
}

// The names are set explicitly so the rows can refer to these plain strings.
BENCHMARK_CAPTURE(applyConfig, 32, SmallRoster)->Name("applyConfig32")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyConfig, 10000, LargeRoster)->Name("applyConfig10000")->Unit(benchmark::kMillisecond);
BENCHMARK(applyConfigGrowth)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(applyConfigListWork, 10000, LargeRoster)
    ->Name("applyConfigListWork10000")
    ->Unit(benchmark::kMillisecond);

const char* const SameBotCfg = "the same bot.cfg written once with QSaveFile";

// Each registerRow returns true, so the && chain registers every row at static initialisation. A
// limit of 2.0 allows at most twice the reference. In the per-bot row, 1.2 allows a bot at 10,000
// to cost at most 1.2 times a bot at 32.
[[maybe_unused]] const bool rows =
    registerRow({.what = "Apply Config (answered Yes)",
                 .workload = "roster of 32 bots",
                 .subject = "applyConfig32",
                 .reference = besideReference("applyConfig32"),
                 .referenceText = SameBotCfg,
                 .limit = 2.0}) &&
    registerRow({.what = "Apply Config (answered Yes)",
                 .workload = "roster of 10,000 bots",
                 .subject = "applyConfig10000",
                 .reference = besideReference("applyConfig10000"),
                 .referenceText = SameBotCfg,
                 .limit = 2.0}) &&
    registerRow({.what = "Apply Config, cost per bot",
                 .workload = "10,000 bots against 32 bots",
                 .subject = "applyConfig10000",
                 .reference = "applyConfig32",
                 .referenceText = "cost per bot of Apply Config at 32 bots",
                 .limit = 1.2,
                 .subjectItems = LargeRoster,
                 .referenceItems = SmallRoster}) &&
    registerRow({.what = "Apply Config, growth (our own check: the per-bot row above is dominated by the fixed cost)",
                 .workload = "10,000 bots against 5,000 bots",
                 .subject = "applyConfigGrowth",
                 .reference = besideReference("applyConfigGrowth"),
                 .referenceText = "Apply Config at 5,000 bots",
                 .limit = 2.2}) &&
    registerRow({.what = "Apply Config breakdown at 10,000 bots: the list work alone (data lines read, output list "
                         "refilled)",
                 .workload = "roster of 10,000 bots",
                 .subject = "applyConfigListWork10000",
                 .reference = besideReference("applyConfigListWork10000"),
                 .referenceText = SameBotCfg,
                 .limit = 0});
} // namespace
