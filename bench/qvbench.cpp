// Times reading, writing and reporting the full configuration fixture from
// memory, and the same bytes parsed by inih as the baseline. After the runs
// a summary gives each median and its ratio to the inih parse.

#include <benchmark/benchmark.h>
#include <ini.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "qvfile.h"
#include "qvreport.h"
#include "raduzududoc.h"

namespace {

const std::string& Fixture()
{
    static const std::string text = [] {
        std::ifstream in(RADUZUDU_BENCH_FIXTURE, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }();
    return text;
}

int CountEntry(void* user, const char*, const char*, const char*)
{
    ++*static_cast<long*>(user);
    return 1;
}

void InihParse(benchmark::State& state)
{
    const std::string& text = Fixture();
    for (auto _ : state) {
        long entries = 0;
        const int rc = ini_parse_string(text.c_str(), CountEntry, &entries);
        benchmark::DoNotOptimize(rc);
        benchmark::DoNotOptimize(entries);
    }
}

void Read(benchmark::State& state)
{
    const std::string& text = Fixture();
    auto rec = std::make_unique<qv::QVRecord>();
    qv::CQVFile file;
    for (auto _ : state) {
        const bool ok = file.Read(*rec, text);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(rec->PREFS.DATE_FMT);
    }
}

void Write(benchmark::State& state)
{
    auto rec = std::make_unique<qv::QVRecord>();
    qv::CQVFile file;
    file.Read(*rec, Fixture());
    std::tm stamp{};
    for (auto _ : state) {
        std::string text = qv::CQVFile::WriteToString(*rec, &stamp);
        benchmark::DoNotOptimize(text.data());
    }
}

// An output stream into memory that keeps its buffer between runs, as a
// file stream keeps its buffer: the timing is the report's, not the growth
// of a string stream.
class MemoryBuf : public std::streambuf {
public:
    std::string text;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        text.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            text.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
};

// The whole report: built from the document and written out as bytes.
void Report(benchmark::State& state, bool csv)
{
    qv::CRADuzuduDoc doc;
    doc.LoadFromString(Fixture());
    MemoryBuf buf;
    buf.text.reserve(1 << 18);
    std::ostream out(&buf);
    for (auto _ : state) {
        buf.text.clear();
        qv::CQVReport report(&doc, csv);
        report.Build();
        report.WriteLines(out);
        benchmark::DoNotOptimize(buf.text.data());
    }
}

void ReportText(benchmark::State& state) { Report(state, false); }
void ReportCsv(benchmark::State& state) { Report(state, true); }

BENCHMARK(InihParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(Read)->Unit(benchmark::kMicrosecond);
BENCHMARK(Write)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReportText)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReportCsv)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's median for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                m_medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }

    void PrintSummary() const
    {
        const auto base = m_medians.find("InihParse");
        std::printf("\nMedian CPU time per run of full.qv (%zu bytes), ratio to the inih parse:\n", Fixture().size());
        for (const char* name : {"InihParse", "Read", "Write", "ReportText", "ReportCsv"}) {
            const auto it = m_medians.find(name);
            if (it == m_medians.end())
                continue;
            if (base != m_medians.end() && base->second > 0)
                std::printf("  %-12s %10.1f us   %5.2f x inih\n", name, it->second, it->second / base->second);
            else
                std::printf("  %-12s %10.1f us\n", name, it->second);
        }
    }

private:
    std::map<std::string, double> m_medians;
};

} // namespace

int main(int argc, char** argv)
{
    if (Fixture().empty()) {
        std::fprintf(stderr, "Cannot read %s\n", RADUZUDU_BENCH_FIXTURE);
        return 1;
    }
    // Fifteen repetitions unless told otherwise, so that every benchmark has
    // a median, taken in random order so that a busy machine slows all of
    // them alike rather than the one that happens to run at the time.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=15";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    bool hasRepetitions = false;
    for (int i = 1; i < argc; ++i)
        hasRepetitions = hasRepetitions || std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
    if (!hasRepetitions) {
        args.push_back(repetitions);
        args.push_back(aggregatesOnly);
        args.push_back(interleave);
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
