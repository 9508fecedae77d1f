#pragma once

// What the benchmark programs that set an OpenCV-backed path beside the bare
// OpenCV call share: the two taken in turns, so that other work on the
// machine weighs on both alike, and a main that keeps OpenCV to one thread.
// Header only; each program compiles it.

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <chrono>

namespace Orvane::Bench {

/// Runs `plain` and then `contender` once per iteration and gives the
/// contender's time over the plain call's.
template <class Plain, class Contender>
double RatioInTurns(benchmark::State& state, Plain&& plain, Contender&& contender)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration plainTime{};
    Clock::duration contenderTime{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(plain());
        const Clock::time_point middle = Clock::now();
        benchmark::DoNotOptimize(contender());
        const Clock::time_point end = Clock::now();
        plainTime += middle - start;
        contenderTime += end - middle;
    }
    return std::chrono::duration<double>(contenderTime).count() / std::chrono::duration<double>(plainTime).count();
}

/// The benchmarks of the program on one OpenCV thread, so that a comparison
/// measures the code around OpenCV rather than how its thread pool fares on a
/// busy machine.
inline int RunOnOneOpenCvThread(int argc, char** argv)
{
    cv::setNumThreads(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Orvane::Bench
