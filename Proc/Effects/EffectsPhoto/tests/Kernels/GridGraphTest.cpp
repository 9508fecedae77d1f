// Loading the segmentation's grid graph: terminal capacities pushed through
// single nodes, edge capacities and flags, in the blocked node layout.
#include "Proc/Effects/EffectsPhoto/GridGraph/Graph.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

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
