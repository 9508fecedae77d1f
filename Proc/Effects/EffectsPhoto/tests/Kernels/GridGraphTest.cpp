// The segmentation's grid graph: loading (terminal capacities pushed through
// single nodes, edge capacities and flags, in the blocked node layout) and
// solving on several workers.
#include "Proc/Effects/EffectsPhoto/GridGraph/Graph.h"
#include "Proc/Effects/EffectsPhoto/GridGraph/ProgressController.h"
#include "Proc/Effects/EffectsPhoto/GridGraph/Weights.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <random>
#include <vector>

using namespace Orvane;
using Proc::GridGraph::Graph;

namespace {

/// Six capacity planes of one picture, all 0 to start.
struct GraphPlanes
{
    explicit GraphPlanes(size_t pixels)
        : source(pixels), sink(pixels), left(pixels), right(pixels), up(pixels), down(pixels)
    {
    }

    void LoadInto(Graph& graph) const
    {
        graph.SetCapacities(source.data(), sink.data(), left.data(), right.data(), up.data(), down.data());
    }

    std::vector<int16_t> source, sink, left, right, up, down;
};

struct TerminalRow
{
    const char* name;
    int16_t source;
    int16_t sink;
    uint8_t side;
    int16_t residual;
    uint8_t parent;
    int64_t flow;
};

class GridGraphTerminalTest : public ::testing::TestWithParam<TerminalRow>
{};

TEST_P(GridGraphTerminalTest, PushesWhatSourceAndSinkExchangeAndKeepsTheRest)
{
    const TerminalRow& row = GetParam();
    Graph graph(3, 2);
    GraphPlanes planes(6);
    planes.source[4] = row.source;
    planes.sink[4] = row.sink;
    planes.LoadInto(graph);
    const int32_t node = graph.PixelNode(1, 1);
    EXPECT_EQ(graph.GetFlags(node) & (Graph::SOURCE_SIDE | Graph::SINK_SIDE), row.side);
    EXPECT_EQ(graph.GetTerminalResidual(node), row.residual);
    EXPECT_EQ(graph.GetParentCode(node), row.parent);
    EXPECT_EQ(graph.GetTotalFlow(), row.flow);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GridGraphTerminalTest,
    ::testing::Values(TerminalRow{"SourceOnly", 1024, 0, Graph::SOURCE_SIDE, 1024, Graph::TERMINAL_PARENT, 0},
                      TerminalRow{"SourceWithNegativeSink", 5, -3, Graph::SOURCE_SIDE, 5, Graph::TERMINAL_PARENT, 0},
                      TerminalRow{"SinkOnly", 0, 700, Graph::SINK_SIDE, 700, Graph::TERMINAL_PARENT, 0},
                      TerminalRow{"MoreSource", 1024, 24, Graph::SOURCE_SIDE, 1000, Graph::TERMINAL_PARENT, 24},
                      TerminalRow{"MoreSink", 24, 1024, Graph::SINK_SIDE, 1000, Graph::TERMINAL_PARENT, 24},
                      TerminalRow{"Balanced", 1024, 1024, 0, 0, Graph::NO_PARENT, 1024},
                      TerminalRow{"Neither", 0, 0, 0, 0, Graph::NO_PARENT, 0},
                      TerminalRow{"NegativeBoth", -4, -9, 0, 0, Graph::NO_PARENT, 0}),
    Testing::RowName());

TEST(GridGraphTest, ANodeWithoutTerminalCapacityKeepsItsSideResidualAndParent)
{
    Graph graph(2, 1);
    GraphPlanes planes(2);
    planes.source[0] = 300;
    planes.LoadInto(graph);
    GraphPlanes none(2);
    none.LoadInto(graph);
    EXPECT_EQ(graph.GetFlags(graph.PixelNode(0, 0)) & Graph::SOURCE_SIDE, Graph::SOURCE_SIDE);
    EXPECT_EQ(graph.GetTerminalResidual(graph.PixelNode(0, 0)), 300);
    EXPECT_EQ(graph.GetParentCode(graph.PixelNode(0, 0)), Graph::TERMINAL_PARENT);
}

TEST(GridGraphTest, BalancedTerminalsLeaveTheSideAsItWas)
{
    Graph graph(1, 1);
    GraphPlanes sink(1);
    sink.sink[0] = 5;
    sink.LoadInto(graph);
    GraphPlanes balanced(1);
    balanced.source[0] = balanced.sink[0] = 9;
    balanced.LoadInto(graph);
    EXPECT_EQ(graph.GetFlags(graph.PixelNode(0, 0)) & 3, Graph::SINK_SIDE);
    EXPECT_EQ(graph.GetParentCode(graph.PixelNode(0, 0)), Graph::NO_PARENT);
}

TEST(GridGraphTest, TheTotalFlowOfFortyFullNodesDoesNotWrap)
{
    Graph graph(40, 1);
    GraphPlanes planes(40);
    std::fill(planes.source.begin(), planes.source.end(), 1024);
    std::fill(planes.sink.begin(), planes.sink.end(), 1024);
    planes.LoadInto(graph);
    EXPECT_EQ(graph.GetTotalFlow(), 40960);
}

TEST(GridGraphTest, EdgeCapacitiesAreStoredAndOnlyNonZeroOnesSetTheirFlag)
{
    Graph graph(2, 2);
    GraphPlanes planes(4);
    planes.left[3] = 7;
    planes.right[3] = 0;
    planes.up[3] = -2;
    planes.down[3] = 1025;
    planes.LoadInto(graph);
    const int32_t node = graph.PixelNode(1, 1);
    EXPECT_EQ(graph.GetCapacity(node, Graph::LEFT), 7);
    EXPECT_EQ(graph.GetCapacity(node, Graph::RIGHT), 0);
    EXPECT_EQ(graph.GetCapacity(node, Graph::UP), -2);
    EXPECT_EQ(graph.GetCapacity(node, Graph::DOWN), 1025);
    EXPECT_EQ(graph.GetFlags(node), Graph::EDGE_LEFT | Graph::EDGE_UP | Graph::EDGE_DOWN);
}

TEST(GridGraphTest, NodesLieInBlocksOfEightByEightBehindABorder)
{
    Graph graph(20, 10);
    // (20 + 1) / 8 * 8 + 8 = 24 nodes a row: 3 blocks.
    EXPECT_EQ(graph.GetBlockPitch(), 3);
    EXPECT_EQ(graph.PixelNode(0, 0), 9); // node (1, 1)
    EXPECT_EQ(graph.PixelNode(7, 0), 64 + 8); // node (8, 1): the next block
    EXPECT_EQ(graph.PixelNode(0, 7), 3 * 64 + 1); // node (1, 8): the next block row
    EXPECT_EQ(graph.NodeIndex(23, 15), 3 * 64 + 2 * 64 + 7 * 8 + 7);

    GraphPlanes planes(200);
    planes.source[7 * 20 + 7] = 3;
    planes.LoadInto(graph);
    EXPECT_EQ(graph.GetTerminalResidual(4 * 64), 3); // node (8, 8)
}

} // namespace

// Solving: the cut the workers leave against a plain max-flow of the same
// capacities.
namespace {

/// Dinic's maximum flow on the grid with the source and sink as nodes
/// w * h and w * h + 1: the value every minimum cut must have.
int64_t ReferenceMaxFlow(int32_t width, int32_t height, const GraphPlanes& planes)
{
    struct Edge
    {
        int32_t to;
        int64_t capacity;
    };
    const int32_t pixels = width * height;
    const int32_t source = pixels;
    const int32_t sink = pixels + 1;
    std::vector<Edge> edges;
    std::vector<std::vector<int32_t>> out(size_t(pixels + 2));
    const auto add = [&](int32_t from, int32_t to, int64_t capacity) {
        if (capacity <= 0)
            return;
        out[size_t(from)].push_back(int32_t(edges.size()));
        edges.push_back({to, capacity});
        out[size_t(to)].push_back(int32_t(edges.size()));
        edges.push_back({from, 0});
    };
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const int32_t k = y * width + x;
            add(source, k, planes.source[size_t(k)]);
            add(k, sink, planes.sink[size_t(k)]);
            if (x > 0)
                add(k, k - 1, planes.left[size_t(k)]);
            if (x + 1 < width)
                add(k, k + 1, planes.right[size_t(k)]);
            if (y > 0)
                add(k, k - width, planes.up[size_t(k)]);
            if (y + 1 < height)
                add(k, k + width, planes.down[size_t(k)]);
        }
    }
    int64_t total = 0;
    std::vector<int32_t> level(out.size());
    std::vector<size_t> next(out.size());
    for (;;) {
        std::fill(level.begin(), level.end(), -1);
        std::vector<int32_t> queue{source};
        level[size_t(source)] = 0;
        for (size_t i = 0; i < queue.size(); ++i)
            for (int32_t e : out[size_t(queue[i])])
                if (edges[size_t(e)].capacity > 0 && level[size_t(edges[size_t(e)].to)] < 0) {
                    level[size_t(edges[size_t(e)].to)] = level[size_t(queue[i])] + 1;
                    queue.push_back(edges[size_t(e)].to);
                }
        if (level[size_t(sink)] < 0)
            return total;
        std::fill(next.begin(), next.end(), 0);
        const std::function<int64_t(int32_t, int64_t)> push = [&](int32_t node, int64_t limit) -> int64_t {
            if (node == sink)
                return limit;
            for (size_t& i = next[size_t(node)]; i < out[size_t(node)].size(); ++i) {
                const int32_t e = out[size_t(node)][i];
                Edge& edge = edges[size_t(e)];
                if (edge.capacity <= 0 || level[size_t(edge.to)] != level[size_t(node)] + 1)
                    continue;
                const int64_t pushed = push(edge.to, std::min(limit, edge.capacity));
                if (pushed > 0) {
                    edge.capacity -= pushed;
                    edges[size_t(e ^ 1)].capacity += pushed;
                    return pushed;
                }
            }
            return 0;
        };
        while (const int64_t pushed = push(source, std::numeric_limits<int64_t>::max()))
            total += pushed;
    }
}

/// The value of the cut the graph leaves, from the capacities it was given:
/// sink-side pixels cut their source edge, the others their sink edge, and
/// every edge from the source side into the sink side is cut.
int64_t CutValue(const Graph& graph, const GraphPlanes& planes)
{
    const int32_t width = graph.GetWidth();
    const int32_t height = graph.GetHeight();
    const auto sinkSide = [&](int32_t x, int32_t y) { return graph.GetSegment(graph.PixelNode(x, y)) == 1; };
    int64_t value = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t k = size_t(y) * size_t(width) + size_t(x);
            if (sinkSide(x, y)) {
                value += std::max<int16_t>(planes.source[k], 0);
                continue;
            }
            value += std::max<int16_t>(planes.sink[k], 0);
            if (x > 0 && sinkSide(x - 1, y))
                value += planes.left[k];
            if (x + 1 < width && sinkSide(x + 1, y))
                value += planes.right[k];
            if (y > 0 && sinkSide(x, y - 1))
                value += planes.up[k];
            if (y + 1 < height && sinkSide(x, y + 1))
                value += planes.down[k];
        }
    }
    return value;
}

/// A picture of random capacities: marks on about a fifth of the pixels,
/// edge weights that are mostly small with strong ones among them.
GraphPlanes RandomPlanes(int32_t width, int32_t height, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> terminal(1, 1024);
    std::uniform_int_distribution<int> weight(0, 1025);
    GraphPlanes planes(size_t(width) * size_t(height));
    for (size_t k = 0; k < planes.source.size(); ++k) {
        const int kind = percent(random);
        if (kind < 10)
            planes.source[k] = int16_t(terminal(random));
        else if (kind < 20)
            planes.sink[k] = int16_t(terminal(random));
        else if (kind < 23)
            planes.source[k] = int16_t(terminal(random)), planes.sink[k] = int16_t(terminal(random));
    }
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const size_t k = size_t(y) * size_t(width) + size_t(x);
            if (x + 1 < width) {
                const int16_t w = int16_t(percent(random) < 70 ? weight(random) % 40 : weight(random));
                planes.right[k] = planes.left[k + 1] = w;
            }
            if (y + 1 < height) {
                const int16_t w = int16_t(percent(random) < 70 ? weight(random) % 40 : weight(random));
                planes.down[k] = planes.up[k + size_t(width)] = w;
            }
        }
    }
    return planes;
}

/// Counts what reaches it and asks to stop once told to.
class CountingProgress : public Core::IProgressController
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    void Notify(NotifyEvent) override {}
    void SetMaximum(int64_t maximum) override { maximumValue = maximum; }
    void SetProgress(int64_t) override {}
    void IncProgress(int64_t step) override { total += step; }
    bool CheckForStop() override { return stop.load(); }

    std::atomic<int64_t> total{0};
    int64_t maximumValue = -1;
    std::atomic<bool> stop{false};

private:
    ~CountingProgress() override = default;
    RefCountImpl m_refCount;
};

class GridGraphSeedTest : public ::testing::TestWithParam<uint32_t>
{};

TEST_P(GridGraphSeedTest, ManyRegionsGiveTheCutOfAPlainMaxFlow)
{
    // Regions of 16 nodes cut the 64 x 56 nodes of a 61 x 47 picture into
    // 4 x 4 regions with 24 seams, so most of the work is in the merges.
    const int32_t width = 61, height = 47;
    const GraphPlanes planes = RandomPlanes(width, height, GetParam());
    const boost::intrusive_ptr<CountingProgress> progress(new CountingProgress);
    Graph graph(width, height, 12, 16, progress);
    planes.LoadInto(graph);
    graph.Compute();
    EXPECT_EQ(graph.GetRegionCount(), 4 * 4);
    EXPECT_EQ(graph.GetSeamCount(), 4 * 3 + 4 * 3);
    EXPECT_EQ(CutValue(graph, planes), ReferenceMaxFlow(width, height, planes));
    // Every region solved and every seam merged, each counted once.
    EXPECT_EQ(progress->maximumValue, 16 + 24);
    EXPECT_EQ(progress->total.load(), 16 + 24);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GridGraphSeedTest, ::testing::Range(1u, 21u));

struct SolveRow
{
    const char* name;
    int32_t width, height, workers, regionSize;
};

class GridGraphSolveTest : public ::testing::TestWithParam<SolveRow>
{};

TEST_P(GridGraphSolveTest, GivesAMinimumCut)
{
    const SolveRow& row = GetParam();
    const GraphPlanes planes = RandomPlanes(row.width, row.height, 77);
    Graph graph(row.width, row.height, row.workers, row.regionSize);
    planes.LoadInto(graph);
    graph.Compute();
    EXPECT_EQ(CutValue(graph, planes), ReferenceMaxFlow(row.width, row.height, planes));
}

INSTANTIATE_TEST_SUITE_P(Rows, GridGraphSolveTest,
                         ::testing::Values(SolveRow{"OneRegionManyWorkers", 90, 70, 12, 640},
                                           SolveRow{"OneWorkerManyRegions", 70, 50, 1, 16},
                                           SolveRow{"MoreWorkersThanRegions", 30, 20, 12, 16},
                                           SolveRow{"OnePixelWide", 1, 90, 4, 16},
                                           SolveRow{"OnePixelHigh", 90, 1, 4, 16}, SolveRow{"OnePixel", 1, 1, 2, 8}),
                         Testing::RowName());

TEST(GridGraphTest, MarksSeparatedByAWeakColumnSplitAlongIt)
{
    // Source marks on the left, sink marks on the right, strong edges
    // everywhere but between columns 9 and 10: the cut runs there.
    const int32_t width = 20, height = 12;
    GraphPlanes planes(size_t(width * height));
    for (int32_t y = 0; y < height; ++y) {
        planes.source[size_t(y * width)] = 1024;
        planes.sink[size_t(y * width + width - 1)] = 1024;
        for (int32_t x = 0; x + 1 < width; ++x) {
            const int16_t w = x == 9 ? 1 : 1025;
            planes.right[size_t(y * width + x)] = planes.left[size_t(y * width + x + 1)] = w;
        }
        for (int32_t x = 0; x < width && y + 1 < height; ++x)
            planes.down[size_t(y * width + x)] = planes.up[size_t((y + 1) * width + x)] = 1025;
    }
    Graph graph(width, height, 12, 8);
    planes.LoadInto(graph);
    graph.Compute();
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            EXPECT_EQ(graph.GetSegment(graph.PixelNode(x, y)), x < 10 ? 0 : 1) << x << ", " << y;
}

TEST(GridGraphTest, WithoutMarksNoPixelEndsOnTheSinkSide)
{
    GraphPlanes planes(64);
    std::fill(planes.right.begin(), planes.right.end(), 5);
    Graph graph(8, 8, 3, 8);
    planes.LoadInto(graph);
    graph.Compute();
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            EXPECT_EQ(graph.GetSegment(graph.PixelNode(x, y)), 0);
}

TEST(GridGraphTest, EdgesOutOfThePictureAndNegativeOnesAreNotFollowed)
{
    // A source mark whose only edges lead out of the picture or carry a
    // negative capacity reaches no sink: the sink mark stays alone.
    GraphPlanes planes(2);
    planes.source[0] = 100;
    planes.left[0] = 500;
    planes.up[0] = 500;
    planes.right[0] = -7;
    planes.left[1] = -7;
    planes.sink[1] = 100;
    Graph graph(2, 1, 2, 8);
    planes.LoadInto(graph);
    graph.Compute();
    EXPECT_EQ(graph.GetSegment(graph.PixelNode(0, 0)), 0);
    EXPECT_EQ(graph.GetSegment(graph.PixelNode(1, 0)), 1);
    EXPECT_EQ(graph.GetTerminalResidual(graph.PixelNode(0, 0)), 100);
}

TEST(GridGraphTest, AStopBeforeComputeTouchesNoRegion)
{
    const GraphPlanes planes = RandomPlanes(40, 40, 5);
    const boost::intrusive_ptr<CountingProgress> progress(new CountingProgress);
    Graph graph(40, 40, 12, 16, progress);
    planes.LoadInto(graph);
    progress->stop = true;
    graph.Compute();
    EXPECT_EQ(progress->total.load(), 0);
    // The marks are where loading put them: nothing grew.
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 40; ++x)
            EXPECT_EQ(graph.GetSegment(graph.PixelNode(x, y)),
                      planes.sink[size_t(y * 40 + x)] > planes.source[size_t(y * 40 + x)] ? 1 : 0);
}

TEST(GridGraphTest, APictureTooLargeForThirtyTwoBitIndicesIsRefused)
{
    EXPECT_THROW(Graph(50000, 50000, 1, 640), std::length_error);
}

TEST(GridGraphTest, TheProgressShareAddsWholeUnitsOfItsScale)
{
    const boost::intrusive_ptr<CountingProgress> outer(new CountingProgress);
    const boost::intrusive_ptr<Core::IProgressController> share = Proc::GridGraph::MakeProgressController(outer, 34);
    share->SetMaximum(100);
    for (int i = 0; i < 100; ++i)
        share->IncProgress(1);
    // 100 steps of 0.34: 33 whole units have passed, the last fraction waits
    // for a sum above 1.
    EXPECT_GE(outer->total.load(), 33);
    EXPECT_LE(outer->total.load(), 34);
    outer->stop = true;
    EXPECT_TRUE(share->CheckForStop());
}

} // namespace

namespace {

struct WeightRow
{
    const char* name;
    bool color;
    uint32_t difference;
    int16_t weight;
};

class GridGraphWeightTest : public ::testing::TestWithParam<WeightRow>
{};

TEST_P(GridGraphWeightTest, FallsQuicklyWithTheDifference)
{
    const WeightRow& row = GetParam();
    EXPECT_EQ(row.color ? Proc::GridGraph::Weights::Color(row.difference)
                        : Proc::GridGraph::Weights::Grey(row.difference),
              row.weight);
}

INSTANTIATE_TEST_SUITE_P(Rows, GridGraphWeightTest,
                         ::testing::Values(WeightRow{"Grey0", false, 0, 1025}, WeightRow{"Grey1", false, 1, 962},
                                           WeightRow{"Grey2", false, 2, 798}, WeightRow{"Grey4", false, 4, 377},
                                           WeightRow{"Grey8", false, 8, 19}, WeightRow{"Grey10", false, 10, 2},
                                           WeightRow{"Grey11", false, 11, 1}, WeightRow{"Grey255", false, 255, 1},
                                           WeightRow{"Color0", true, 0, 1025}, WeightRow{"Color81", true, 81, 584},
                                           WeightRow{"Color900", true, 900, 2},
                                           WeightRow{"ColorFarApart", true, 3 * 255 * 255, 1}),
                         Testing::RowName());

} // namespace
