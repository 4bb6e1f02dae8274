/*
 * Gathers timings from the benchmark library and turns the registered rows into a Markdown report.
 * Rows are added at static initialisation into a function-static list. RepetitionCollector,
 * installed as the reporter, keeps each repetition's time per iteration in nanoseconds under the
 * benchmark's name, and keeps any reference counters under besideReference(name). After every run
 * has finished, reportRows reads the medians of both and compares them row by row.
 */
#include "RatioRows.h"

#include "ReferenceTimer.h"

#include <QList>

#include <algorithm>

namespace {
QList<RatioRow>& rows()
{
    static QList<RatioRow> registered;
    return registered;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double medianOf(const std::map<std::string, std::vector<double>>& times, const std::string& name)
{
    const auto found = times.find(name);
    return found == times.end() ? 0 : median(found->second);
}

QString milliseconds(double nanoseconds)
{
    return QString::number(nanoseconds / 1e6, 'f', 3) + QStringLiteral(" ms");
}

QString ratioText(double ratio)
{
    return QString::number(ratio, 'f', 2) + QStringLiteral(" x");
}

double ratioOf(const RatioRow& row, double subject, double reference)
{
    // A 10,000-bot run of 500 ms against a 32-bot run of 20 ms gives (500/10000)/(20/32) =
    // 0.05/0.625 = 0.08.
    return (subject / row.subjectItems) / (reference / row.referenceItems);
}
} // namespace

bool registerRow(const RatioRow& row)
{
    // Returns true so the call can initialise a namespace-scope bool. Rows keep registration
    // order, which within one file follows the order of the calls.
    rows().append(row);
    return true;
}

void RepetitionCollector::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Only iteration runs are kept, so the mean and median aggregates the library adds for
        // repetitions are left out. Runs with an error or zero iterations are skipped as well, and
        // the zero check also prevents the division below.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        const std::string& name = run.run_name.function_name;
        // Accumulated seconds become nanoseconds per iteration: 2 s over 40 iterations gives 5e7.
        m_cpuTimes[name].push_back(run.cpu_accumulated_time * 1e9 / double(run.iterations));
        m_realTimes[name].push_back(run.real_accumulated_time * 1e9 / double(run.iterations));
        const auto referenceCpu = run.counters.find(ReferenceCpuCounter);
        const auto referenceWall = run.counters.find(ReferenceWallCounter);
        // The counters were written with kAvgIterations, so they are already seconds per iteration
        // and only need scaling. Both counters must be present, and one alone records nothing.
        if (referenceCpu != run.counters.end() && referenceWall != run.counters.end()) {
            m_cpuTimes[besideReference(name)].push_back(referenceCpu->second.value * 1e9);
            m_realTimes[besideReference(name)].push_back(referenceWall->second.value * 1e9);
        }
    }
}

double RepetitionCollector::medianCpuTime(const std::string& name) const
{
    return medianOf(m_cpuTimes, name);
}

double RepetitionCollector::medianRealTime(const std::string& name) const
{
    return medianOf(m_realTimes, name);
}

namespace {
QString targetText(const RatioRow& row)
{
    // A limit of 0 or below marks an informational row.
    return row.limit <= 0 ? QStringLiteral("(information)") : QStringLiteral("at most ") + ratioText(row.limit);
}

QString notMetLine(const RatioRow& row, const QString& finding)
{
    return QStringLiteral("- **") + QString::fromUtf8(row.what) + QStringLiteral("** (") +
           QString::fromUtf8(row.workload) + QStringLiteral("): ") + finding + QLatin1Char('\n');
}

void reportRow(const RatioRow& row, const RepetitionCollector& results, RowsReport& report)
{
    const double subject = results.medianCpuTime(row.subject);
    const double reference = results.medianCpuTime(row.reference);
    const bool informational = row.limit <= 0;
    QStringList cells{QString::fromUtf8(row.what), QString::fromUtf8(row.workload)};
    // A median of 0 on either side means no repetition was recorded, for example when the
    // benchmark skipped with an error every time.
    if (subject <= 0 || reference <= 0) {
        cells << QStringLiteral("not measured") << QString::fromUtf8(row.referenceText) << QStringLiteral("-")
              << QStringLiteral("-") << targetText(row) << QStringLiteral("NO");
        report.allMet = false;
        report.notMet += notMetLine(row, QStringLiteral("not measured: a benchmark failed its check."));
    } else {
        // The CPU ratio decides whether the row is met, while the wall-clock ratio is only shown.
        const double ratio = ratioOf(row, subject, reference);
        const double wallRatio =
            ratioOf(row, results.medianRealTime(row.subject), results.medianRealTime(row.reference));
        const bool met = informational || ratio <= row.limit;
        cells << milliseconds(subject)
              << QString::fromUtf8(row.referenceText) + QStringLiteral(": ") + milliseconds(reference)
              << QStringLiteral("**") + ratioText(ratio) + QStringLiteral("**") << ratioText(wallRatio)
              << targetText(row)
              << (informational ? QStringLiteral("-")
                  : met         ? QStringLiteral("yes")
                                : QStringLiteral("NO"));
        if (!met) {
            report.allMet = false;
            report.notMet += notMetLine(row, ratioText(ratio) + QStringLiteral(", ") +
                                                 (row.whyNotMet ? QString::fromUtf8(row.whyNotMet)
                                                                : QStringLiteral("for no known reason; profile it.")));
        }
    }
    // Both branches build eight cells, so every row has the same columns.
    report.tableLines += QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |\n");
}
} // namespace

RowsReport reportRows(const RepetitionCollector& results)
{
    RowsReport report;
    for (const RatioRow& row : rows())
        reportRow(row, results, report);
    return report;
}
