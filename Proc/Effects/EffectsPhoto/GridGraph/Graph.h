#pragma once

#include <cstdint>
#include <vector>

namespace Orvane::Proc::GridGraph {

/// The four-connected grid graph of the segmentation's minimum cut: one node
/// per pixel, 16-bit capacities, the nodes stored in blocks of 8 x 8 so that
/// a node's neighbours lie close in memory.
///
/// Pixel (x, y) is node (x + 1, y + 1); row 0, column 0 and the nodes beyond
/// the picture form a border that never receives capacities, so every pixel's
/// four neighbours exist. Node (i, j) (column i, row j) has the index
/// ((j / 8) * P + i / 8) * 64 + (j % 8) * 8 + i % 8, P blocks to a block row.
///
/// Loading pushes straight through each node the flow that its source and
/// sink capacities can exchange, so every node keeps one terminal residual
/// at most; the search for augmenting paths then starts from those.
/// @code
/// Proc::GridGraph::Graph graph(width, height);
/// graph.SetCapacities(source.data(), sink.data(), left.data(), right.data(), up.data(), down.data());
/// graph.GetTotalFlow(); // the flow passed from source to sink through single nodes
/// @endcode
class Graph
{
public:
    /// Directions of a node's edges, the index of its capacity arrays.
    enum Direction : uint32_t
    {
        RIGHT = 0,
        DOWN = 1,
        UP = 2,
        LEFT = 3,
    };

    /// Flag bits of a node: its tree (source side or sink side) and, per
    /// direction, whether its edge that way has capacity left.
    enum Flags : uint8_t
    {
        SOURCE_SIDE = 0x01,
        SINK_SIDE = 0x02,
        EDGE_RIGHT = 0x04,
        EDGE_DOWN = 0x08,
        EDGE_UP = 0x10,
        EDGE_LEFT = 0x20,
    };

    /// Parent codes: 0 ... 3 the direction of the parent; these two besides.
    static constexpr uint8_t NO_PARENT = 4;
    static constexpr uint8_t TERMINAL_PARENT = 5;

    /// A graph for a width x height picture (both at least 1): every node
    /// free, without capacities, without a parent.
    Graph(int32_t width, int32_t height);

    /// Loads the graph from six planes of width x height capacities, row by
    /// row without gaps: the terminal capacities of each pixel (source and
    /// sink) and those of its edges to the left, right, upper and lower
    /// neighbour. Pixels without a positive terminal capacity keep their
    /// side, residual and parent; a zero edge capacity is stored and leaves
    /// its flag unset. Reads nothing but the planes.
    void SetCapacities(const int16_t* source, const int16_t* sink, const int16_t* left, const int16_t* right,
                       const int16_t* up, const int16_t* down);

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    /// Blocks of 8 x 8 nodes in one block row.
    int32_t GetBlockPitch() const { return m_blockPitch; }

    /// The index of node (column i, row j).
    int32_t NodeIndex(int32_t i, int32_t j) const
    {
        return ((j >> 3) * m_blockPitch + (i >> 3)) * 64 + (j & 7) * 8 + (i & 7);
    }
    /// The index of the node of pixel (x, y).
    int32_t PixelNode(int32_t x, int32_t y) const { return NodeIndex(x + 1, y + 1); }

    uint8_t GetFlags(int32_t node) const { return m_flags[node]; }
    uint8_t GetParentCode(int32_t node) const { return m_parentCodes[node]; }
    /// Towards the source for a source-side node, towards the sink for a
    /// sink-side one.
    int16_t GetTerminalResidual(int32_t node) const { return m_terminalResiduals[node]; }
    int16_t GetCapacity(int32_t node, Direction direction) const { return m_capacities[direction][node]; }
    /// The flow pushed from source to sink so far. It is summed in 64 bits:
    /// a few dozen nodes of full capacity would already overflow 16.
    int64_t GetTotalFlow() const { return m_totalFlow; }

private:
    int32_t m_width;
    int32_t m_height;
    int32_t m_blockPitch;
    std::vector<uint8_t> m_flags;
    std::vector<uint8_t> m_parentCodes;
    std::vector<int16_t> m_terminalResiduals;
    std::vector<int16_t> m_capacities[4];
    int64_t m_totalFlow = 0;
};

} // namespace Orvane::Proc::GridGraph
