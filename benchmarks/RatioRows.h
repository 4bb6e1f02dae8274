#pragma once

#include <benchmark/benchmark.h>

#include <QString>

#include <map>
#include <string>
#include <vector>

// One row of the results: a measured operation against its reference, timed in the same run.
// The ratio is (subject time / subjectItems) / (reference time / referenceItems), so a row can
// compare whole operations (items 1) or the cost per item at two sizes. A row without a limit
// only informs: it shows where the time of another row goes.
struct RatioRow {
    const char* what;
    const char* workload;
    std::string subject;   // benchmark name
    std::string reference; // benchmark name, or besideReference() of the subject's
    const char* referenceText;
    double limit; // 0: no target
    double subjectItems = 1;
    double referenceItems = 1;
    const char* whyNotMet = nullptr; // what the measurements show when the limit cannot be met
};

// Adds a row at static initialisation; the result only exists to allow that.
bool registerRow(const RatioRow& row);

// Prints as the console reporter does and keeps the time of every repetition of every benchmark.
class RepetitionCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The median time per iteration over the repetitions, in nanoseconds; 0 when never run.
    double medianCpuTime(const std::string& name) const;
    double medianRealTime(const std::string& name) const;

private:
    std::map<std::string, std::vector<double>> m_cpuTimes;
    std::map<std::string, std::vector<double>> m_realTimes;
};

// The rows as Markdown table lines; a Markdown list of the rows that missed their limit, with
// what is known of why; and whether every row met its limit.
struct RowsReport {
    QString tableLines;
    QString notMet;
    bool allMet = true;
};
RowsReport reportRows(const RepetitionCollector& results);
