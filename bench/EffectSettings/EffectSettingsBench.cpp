// Effect settings made by class id, as stored effect lists make them, beside
// the member's own CreateBase in the same run: the difference is the cost of
// the registry's lookup and its factory call. Two ids at either end of the
// registry's order; each object is released within the iteration, as a reader
// that replaces an effect does.
//
// The Ratio benchmarks alternate short blocks of both ways and time each block,
// so that a machine whose load changes during the run slows both alike; their
// counter "ratio" is the time by class id over the time by CreateBase.
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/AcidSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/ColorMixBurnSettings.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace Orvane;

namespace {

template <class X>
void BM_CreateBase(benchmark::State& state)
{
    for (auto _ : state) {
        boost::intrusive_ptr<PhotoCore::IEffectSettings> effect = X::CreateBase();
        benchmark::DoNotOptimize(effect.get());
    }
}

void BM_CreateEffectSettings(benchmark::State& state, const std::string& classId)
{
    for (auto _ : state) {
        boost::intrusive_ptr<PhotoCore::IEffectSettings> effect =
            PhotoCore::IEffectSettings::CreateEffectSettings(classId);
        benchmark::DoNotOptimize(effect.get());
    }
}

template <class Make>
double TimeBlock(int count, Make make)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        boost::intrusive_ptr<PhotoCore::IEffectSettings> effect = make();
        benchmark::DoNotOptimize(effect.get());
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

template <class X>
void Ratio(benchmark::State& state, const std::string& classId)
{
    constexpr int BLOCK = 64;
    double direct = 0.0;
    double byId = 0.0;
    for (auto _ : state) {
        direct += TimeBlock(BLOCK, [] { return X::CreateBase(); });
        byId += TimeBlock(BLOCK, [&classId] { return PhotoCore::IEffectSettings::CreateEffectSettings(classId); });
    }
    const double blocks = static_cast<double>(state.iterations()) * BLOCK;
    state.counters["direct_ns"] = direct / blocks;
    state.counters["by_id_ns"] = byId / blocks;
    state.counters["ratio"] = byId / direct;
}

BENCHMARK_TEMPLATE(BM_CreateBase, PhotoCore::AcidSettings);
BENCHMARK_CAPTURE(BM_CreateEffectSettings, Acid, Proc::SettingsEffectAcid::CLASS_ID);
BENCHMARK_TEMPLATE(BM_CreateBase, PhotoCore::ColorMixBurnSettings);
BENCHMARK_CAPTURE(BM_CreateEffectSettings, ColorMixBurn, Proc::SettingsEffectColorMixBurn::CLASS_ID);
void BM_RatioAcid(benchmark::State& state)
{
    Ratio<PhotoCore::AcidSettings>(state, Proc::SettingsEffectAcid::CLASS_ID);
}
BENCHMARK(BM_RatioAcid);

void BM_RatioColorMixBurn(benchmark::State& state)
{
    Ratio<PhotoCore::ColorMixBurnSettings>(state, Proc::SettingsEffectColorMixBurn::CLASS_ID);
}
BENCHMARK(BM_RatioColorMixBurn);

} // namespace

BENCHMARK_MAIN();
