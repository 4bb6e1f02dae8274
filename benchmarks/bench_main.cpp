// Runs every benchmark in one process, each beside its reference, and writes the result rows.
//
//   rudeve_benchmarks [--rows_out=FILE] [--not_met_out=FILE] [Google Benchmark options]
//
// The rows are Markdown table lines, and the rows that missed their limit a Markdown list; the
// exit status is 1 when a row missed its limit, 2 when the results could not be written.
#include "OpenWindow.h"
#include "RatioRows.h"

#include <QApplication>
#include <QFile>

#include <cstring>

namespace {
// Takes "OPTION=FILE" out of the arguments, before Google Benchmark sees them.
QString takeFileOption(const char* option, int& argc, char** argv)
{
    const std::size_t length = std::strlen(option);
    QString file;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], option, length) == 0 && argv[i][length] == '=')
            file = QString::fromLocal8Bit(argv[i] + length + 1);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return file;
}

// Writes text to file, when a file was asked for.
bool writeResult(const QString& file, const QString& text)
{
    if (file.isEmpty())
        return true;
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0;
}

// The offscreen platform says this of every window it shows; it says nothing about the program.
QtMessageHandler passOnMessage = nullptr;

void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        passOnMessage(type, context, message);
}

// Fonts, styles and picture readers load once per process; let no benchmark pay for that.
void warmUp()
{
    OpenWindow warm(sharedFixture({}));
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString rowsOut = takeFileOption("--rows_out", argc, argv);
    const QString notMetOut = takeFileOption("--not_met_out", argc, argv);
    QApplication app(argc, argv);
    passOnMessage = qInstallMessageHandler(dropPlatformChatter);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    warmUp();
    RepetitionCollector results;
    benchmark::RunSpecifiedBenchmarks(&results);
    benchmark::Shutdown();
    closeSharedWindows();

    const RowsReport report = reportRows(results);
    if (!writeResult(rowsOut, report.tableLines) || !writeResult(notMetOut, report.notMet))
        return 2;
    return report.allMet ? 0 : 1;
}
