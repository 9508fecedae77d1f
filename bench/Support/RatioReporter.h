#pragma once

// What the benchmark programs share: rounds of one run each with their
// minimum, and a console report that ends with each contender's ratio to the
// plain library call of its group. Header only; each program compiles it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace Orvane::Bench {

inline double Minimum(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

/// A benchmark of `rounds` rounds of one iteration each, reporting the mean,
/// median, standard deviation and minimum of the rounds. The caller picks
/// the clock (UseRealTime, UseManualTime).
inline benchmark::internal::Benchmark* RegisterRounds(const std::string& name,
                                                      std::function<void(benchmark::State&)> body, int rounds)
{
    return benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(rounds)
        ->ComputeStatistics("min", Minimum)
        ->ReportAggregatesOnly(true);
}

/// The console report, followed by the ratio of each benchmark's minimum and
/// median to those of the reference of its group: benchmarks are named
/// "Group/Contender", and "Group/<reference>" is the plain library call.
/// Wall-clock ratios come first, then processor-time ratios, which hold
/// better on a machine busy with other work.
/// @code
/// Bench::RatioReporter reporter("OpenCvImread", "cv::imread of the same file");
/// benchmark::RunSpecifiedBenchmarks(&reporter);
/// reporter.PrintRatios();
/// @endcode
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter(std::string reference, std::string description)
        : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
          m_reference(std::move(reference)),
          m_description(std::move(description))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate) {
                m_times[run.run_name.function_name][run.aggregate_name] = run.GetAdjustedRealTime();
                m_cpuTimes[run.run_name.function_name][run.aggregate_name] = run.GetAdjustedCPUTime();
            }
    }

    void PrintRatios() const
    {
        Print("wall-clock time", m_times);
        Print("processor time", m_cpuTimes);
    }

private:
    typedef std::map<std::string, std::map<std::string, double>> Times;

    void Print(const char* kind, const Times& times) const
    {
        std::cout << "\nRatios to " << m_description << " in " << kind << " (minimum, median):\n";
        for (const auto& [name, aggregates] : times) {
            const std::string group = name.substr(0, name.find('/'));
            const auto reference = times.find(group + "/" + m_reference);
            if (reference == times.end() || !aggregates.count("min") || !aggregates.count("median"))
                continue;
            std::printf("  %-36s %8.4fx  %8.4fx\n", name.c_str(), aggregates.at("min") / reference->second.at("min"),
                        aggregates.at("median") / reference->second.at("median"));
        }
    }

    const std::string m_reference;
    const std::string m_description;
    Times m_times;
    Times m_cpuTimes;
};

/// Starts Google Benchmark with the program's arguments and the benchmarks
/// run in random turns, so that a machine's slow spell does not fall on one
/// contender only.
inline void InitializeInTurns(int argc, char** argv)
{
    static std::string interleave = "--benchmark_enable_random_interleaving=true";
    static std::vector<char*> arguments;
    arguments.assign(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

/// Runs the registered benchmarks and prints each contender's ratio to the
/// reference of its group (see RatioReporter).
inline void RunWithRatios(const std::string& reference, const std::string& description)
{
    RatioReporter reporter(reference, description);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
}

} // namespace Orvane::Bench
