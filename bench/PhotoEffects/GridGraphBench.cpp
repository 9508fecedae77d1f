// The segmentation's grid graph cut of a 4000 x 3000 photo-like picture (a
// bright disc on a dark noisy ground, grey weights, strokes across the
// picture that mark the disc as object and the rest as background), solved by 12
// workers beside the same graph solved by one. The ratio of the two is the
// speed-up of the region split and merge; run with taskset -c 0,1 to see it
// on two cores. Each run builds its graph from the same planes first (not
// timed).
#include "Proc/Effects/EffectsPhoto/GridGraph/Graph.h"
#include "Proc/Effects/EffectsPhoto/GridGraph/Weights.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

using namespace Orvane;
using Proc::GridGraph::Graph;

namespace {

constexpr int32_t WIDTH = 4000;
constexpr int32_t HEIGHT = 3000;

struct Planes
{
    Planes()
    {
        const size_t pixels = size_t(WIDTH) * HEIGHT;
        std::vector<uint8_t> grey(pixels);
        std::mt19937 random(11);
        std::normal_distribution<double> noise(0.0, 3.0);
        for (int32_t y = 0; y < HEIGHT; ++y)
            for (int32_t x = 0; x < WIDTH; ++x) {
                const double r = std::hypot(x - WIDTH * 0.45, y - HEIGHT * 0.55);
                const double base = r < 1000 ? 180.0 : 60.0 + 20.0 * std::sin(x * 0.01) * std::cos(y * 0.013);
                grey[size_t(y) * WIDTH + x] = uint8_t(std::min(255.0, std::max(0.0, base + noise(random))));
            }
        for (std::vector<int16_t>* plane : {&source, &sink, &left, &right, &up, &down})
            plane->assign(pixels, 0);
        for (int32_t y = 0; y < HEIGHT; ++y)
            for (int32_t x = 0; x < WIDTH; ++x) {
                const size_t k = size_t(y) * WIDTH + x;
                if (x + 1 < WIDTH)
                    right[k] = left[k + 1] = Proc::GridGraph::Weights::Grey(std::abs(grey[k] - grey[k + 1]));
                if (y + 1 < HEIGHT)
                    down[k] = up[k + WIDTH] = Proc::GridGraph::Weights::Grey(std::abs(grey[k] - grey[k + WIDTH]));
            }
        // The user's strokes: every 300 rows one across the picture, object
        // marks where it crosses the disc (a little inside its edge),
        // background marks elsewhere.
        for (int32_t y = 150; y < HEIGHT; y += 300)
            for (int32_t x = 0; x < WIDTH; ++x) {
                const double r = std::hypot(x - WIDTH * 0.45, y - HEIGHT * 0.55);
                if (r < 950)
                    source[size_t(y) * WIDTH + x] = 1024;
                else if (r > 1050)
                    sink[size_t(y) * WIDTH + x] = 1024;
            }
    }

    std::vector<int16_t> source, sink, left, right, up, down;
};

const Planes& SharedPlanes()
{
    static const Planes planes;
    return planes;
}

void BM_GridGraphCut(benchmark::State& state)
{
    const Planes& planes = SharedPlanes();
    const int32_t workers = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto graph = std::make_unique<Graph>(WIDTH, HEIGHT, workers, 640);
        graph->SetCapacities(planes.source.data(), planes.sink.data(), planes.left.data(), planes.right.data(),
                             planes.up.data(), planes.down.data());
        state.ResumeTiming();
        graph->Compute();
        benchmark::DoNotOptimize(graph->GetSegment(graph->PixelNode(WIDTH / 2, HEIGHT / 2)));
        state.PauseTiming();
        graph.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_GridGraphCut)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
