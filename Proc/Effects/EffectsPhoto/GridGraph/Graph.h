#pragma once

#include "ProcBridge/IProgressController.h"

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <cstddef>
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
/// at most; Compute then finds the rest of the maximum flow by growing a
/// source tree and a sink tree (Boykov and Kolmogorov). It works on several
/// threads: the grid is cut into square regions whose connecting edges are
/// switched off, each region is solved alone, and idle neighbouring regions
/// are merged again and again, their seam switched back on and the search
/// continued from the trees already grown, until one region is left.
/// @code
/// Proc::GridGraph::Graph graph(width, height, 12, 640, progress);
/// graph.SetCapacities(source.data(), sink.data(), left.data(), right.data(), up.data(), down.data());
/// graph.Compute();
/// bool sinkSide = graph.GetSegment(graph.PixelNode(x, y)) == 1;
/// @endcode
class Graph
{
public:
    /// Directions of a node's edges, the index of its capacity arrays; the
    /// reverse of d is 3 - d.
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
    /// free, without capacities, without a parent. Compute runs `workers`
    /// threads over square regions of `regionSize` nodes a side (a multiple
    /// of 8) and reports to `progress` (none: nobody is told and nothing
    /// stops it). A picture whose padded node count does not fit a signed
    /// 32-bit index is refused with std::length_error; the node arrays that
    /// cannot be had raise std::bad_alloc.
    Graph(int32_t width, int32_t height, int32_t workers = 12, int32_t regionSize = 640,
          const boost::intrusive_ptr<Core::IProgressController>& progress = {});
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    /// The bytes that the node arrays, the seam lists and the worker records
    /// of such a graph take in their one block.
    static uint64_t BlockBytes(int32_t width, int32_t height, int32_t workers, int32_t regionSize);

    /// Loads the graph from six planes of width x height capacities, row by
    /// row without gaps: the terminal capacities of each pixel (source and
    /// sink) and those of its edges to the left, right, upper and lower
    /// neighbour. Pixels without a positive terminal capacity keep their
    /// side, residual and parent; a zero edge capacity is stored and leaves
    /// its flag unset. Reads nothing but the planes.
    void SetCapacities(const int16_t* source, const int16_t* sink, const int16_t* left, const int16_t* right,
                       const int16_t* up, const int16_t* down);

    /// Solves the graph on the worker threads and returns when all have
    /// ended. Edges that leave the picture or carry no positive capacity are
    /// not followed. Whether a stop request cut it short is the progress
    /// controller's CheckForStop.
    void Compute();

    /// 1 when the node ended on the sink side (the sink tree), else 0.
    int32_t GetSegment(int32_t node) const;

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    /// Blocks of 8 x 8 nodes in one block row.
    int32_t GetBlockPitch() const { return m_blockPitch; }
    int32_t GetRegionCount() const { return m_regionColumns * m_regionRows; }
    int32_t GetSeamCount() const { return static_cast<int32_t>(m_allSeams.size()); }

    /// The index of node (column i, row j).
    int32_t NodeIndex(int32_t i, int32_t j) const
    {
        return ((j >> 3) * m_blockPitch + (i >> 3)) * 64 + (j & 7) * 8 + (i & 7);
    }
    /// The index of the node of pixel (x, y).
    int32_t PixelNode(int32_t x, int32_t y) const { return NodeIndex(x + 1, y + 1); }

    uint8_t GetFlags(int32_t node) const;
    uint8_t GetParentCode(int32_t node) const;
    /// Towards the source for a source-side node, towards the sink for a
    /// sink-side one.
    int16_t GetTerminalResidual(int32_t node) const { return m_terminal[node]; }
    int16_t GetCapacity(int32_t node, Direction direction) const { return m_capacity[direction][node]; }
    /// The flow pushed from source to sink through single nodes while
    /// loading. It is summed in 64 bits: a few dozen nodes of full capacity
    /// would already overflow 16.
    int64_t GetTotalFlow() const { return m_totalFlow; }

private:
    class Worker;

    /// The edges between regions a and b: kind 1 joins each listed node to
    /// its right neighbour, kind 0 to the node below.
    struct Seam
    {
        int32_t a;
        int32_t b;
        int32_t kind;
        int32_t count;
        int32_t* nodes;
    };

    int32_t RegionRoot(int32_t region, bool& stopped);
    bool StopRequested() const;
    void IncProgress(int64_t step) const;

    int32_t m_width;
    int32_t m_height;
    int32_t m_paddedWidth;
    int32_t m_paddedHeight;
    int32_t m_blockPitch;
    int32_t m_rowStep;
    int32_t m_nodeCount;
    int32_t m_workerCount;
    int32_t m_regionSize;
    int32_t m_regionColumns;
    int32_t m_regionRows;
    boost::intrusive_ptr<Core::IProgressController> m_progress;

    /// The one 64-byte-aligned, zero-filled block behind every array below.
    void* m_block = nullptr;
    uint8_t* m_flags = nullptr;
    uint8_t* m_parentCode = nullptr;
    int32_t* m_parent = nullptr;
    int16_t* m_capacity[4] = {};
    int16_t* m_terminal = nullptr;
    uint32_t* m_stamp = nullptr;
    int32_t* m_activeLink = nullptr;
    int32_t* m_orphanLink = nullptr;
    int32_t* m_secondLink = nullptr;
    int32_t* m_freedLink = nullptr;

    std::vector<Seam> m_allSeams;
    /// The seams still to merge and the list that rebuilds it; both only
    /// under the merge lock.
    std::vector<Seam> m_seams;
    std::vector<Seam> m_retained;

    /// Per region: busy while queued for or being solved (cleared without
    /// the lock by the worker that solved it), the stamp counter and the
    /// union-find parent (both under the merge lock once phase 1 is over).
    std::vector<std::atomic<uint8_t>> m_busy;
    std::vector<uint32_t> m_regionStamp;
    std::vector<int32_t> m_regionParent;

    std::atomic<int32_t> m_nextRegion{0};
    std::atomic<int32_t> m_mergeLock{1};
    int64_t m_totalFlow = 0;
};

} // namespace Orvane::Proc::GridGraph
