#include "Proc/Effects/EffectsPhoto/GridGraph/Graph.h"

#include "ProcBridge/ProgressControllerStub.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace Orvane::Proc::GridGraph {

namespace {

/// Nodes along one side: the picture, the border node before it, and the
/// rest of the last block of 8 with one block more after it.
int64_t PaddedSide(int32_t side)
{
    return int64_t(side + 1) / 8 * 8 + 8;
}

int32_t CeilDiv(int64_t value, int64_t divisor)
{
    return static_cast<int32_t>((value + divisor - 1) / divisor);
}

size_t Align64(size_t bytes)
{
    return (bytes + 63) & ~size_t(63);
}

constexpr uint8_t LABELS = Graph::SOURCE_SIDE | Graph::SINK_SIDE;
constexpr uint8_t EDGE_BIT[4] = {Graph::EDGE_RIGHT, Graph::EDGE_DOWN, Graph::EDGE_UP, Graph::EDGE_LEFT};
constexpr uint32_t GROW_ORDER[4] = {Graph::RIGHT, Graph::DOWN, Graph::UP, Graph::LEFT};
constexpr uint32_t SCAN_ORDER[4] = {Graph::LEFT, Graph::RIGHT, Graph::UP, Graph::DOWN};

// A worker reads the flag and parent-code bytes of the nodes beside its
// region while the worker next door may be writing them. What it reads there
// never changes the outcome (the edges across a seam are off and no parent
// lies across one), but the reads and the writes must still be atomic to be
// defined; relaxed byte accesses cost nothing more than plain ones on x86.
inline uint8_t LoadByte(const uint8_t* address)
{
    return __atomic_load_n(address, __ATOMIC_RELAXED);
}

inline void StoreByte(uint8_t* address, uint8_t value)
{
    __atomic_store_n(address, value, __ATOMIC_RELAXED);
}

inline void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

/// The byte offsets of the node arrays in the block, each on 64 bytes.
struct Layout
{
    explicit Layout(size_t nodes)
    {
        size_t at = 0;
        const auto take = [&at](size_t bytes) {
            const size_t start = at;
            at += Align64(bytes);
            return start;
        };
        flags = take(nodes);
        parentCode = take(nodes);
        parent = take(nodes * 4);
        for (size_t& capacity : capacities)
            capacity = take(nodes * 2);
        terminal = take(nodes * 2);
        stamp = take(nodes * 4);
        for (size_t& link : links)
            link = take(nodes * 4);
        seams = at;
    }

    size_t flags, parentCode, parent, capacities[4], terminal, stamp, links[4], seams;
};

} // namespace

/// One worker thread's solving state: its active queue, orphan stack, second
/// queue of orphans and freed list (heads only: the links are per node), and
/// the seams it re-enables after a merge.
class alignas(64) Graph::Worker
{
public:
    explicit Worker(Graph& graph) : m_graph(graph), m_rowStep(graph.m_rowStep) {}

    void Run();

private:
    int32_t Neighbour(int32_t node, uint32_t direction) const
    {
        switch (direction) {
        case RIGHT:
            return (node & 7) == 7 ? node + 57 : node + 1;
        case LEFT:
            return (node & 7) == 0 ? node - 57 : node - 1;
        case DOWN:
            return ((node >> 3) & 7) == 7 ? node + m_rowStep : node + 8;
        default:
            return ((node >> 3) & 7) == 0 ? node - m_rowStep : node - 8;
        }
    }

    void Enqueue(int32_t node)
    {
        int32_t* link = m_graph.m_activeLink;
        if (link[node] != 0)
            return;
        if (m_activeTail != 0)
            link[m_activeTail] = node;
        else
            m_activeHead = node;
        m_activeTail = node;
        link[node] = node;
    }

    void MakeOrphan(int32_t node)
    {
        StoreByte(m_graph.m_parentCode + node, NO_PARENT);
        m_graph.m_orphanLink[node] = m_orphanHead != 0 ? m_orphanHead : node;
        m_orphanHead = node;
    }

    void ActivateRegion(int32_t region);
    void DropUnusableEdges(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void EnableSeam(const Seam& seam);
    /// Grows, augments and adopts in the region until no path is left or a
    /// stop is requested; `stamp` is the region's counter.
    void Solve(uint32_t& stamp);
    bool Grow(int32_t& from, uint32_t& direction);
    void Augment(int32_t from, uint32_t direction);
    bool Adopt(uint32_t stamp);
    bool HasTerminalOrigin(int32_t node, uint32_t stamp);
    void Merge();

    Graph& m_graph;
    int32_t m_rowStep;
    int32_t m_activeHead = 0;
    int32_t m_activeTail = 0;
    int32_t m_orphanHead = 0;
    int32_t m_secondHead = 0;
    int32_t m_secondTail = 0;
    int32_t m_freedHead = 0;
    std::vector<Seam> m_activation;
};

void Graph::Worker::Run()
{
    if (m_graph.StopRequested())
        return;
    const int32_t regions = m_graph.GetRegionCount();
    for (int32_t r = m_graph.m_nextRegion.fetch_add(1); r < regions; r = m_graph.m_nextRegion.fetch_add(1)) {
        ActivateRegion(r);
        Solve(m_graph.m_regionStamp[size_t(r)]);
        m_graph.m_busy[size_t(r)].store(0, std::memory_order_release);
        m_graph.IncProgress(1);
        if (m_graph.StopRequested())
            return;
    }
    Merge();
}

void Graph::Worker::Merge()
{
    for (;;) {
        int32_t expected = 1;
        while (!m_graph.m_mergeLock.compare_exchange_strong(expected, 2)) {
            expected = 1;
            Pause();
        }
        std::vector<Seam>& seams = m_graph.m_seams;
        std::vector<Seam>& retained = m_graph.m_retained;
        retained.clear();
        m_activation.clear();
        int32_t merged = -1;
        bool stopped = false;
        for (const Seam& seam : seams) {
            const int32_t a = m_graph.RegionRoot(seam.a, stopped);
            const int32_t b = m_graph.RegionRoot(seam.b, stopped);
            if (stopped)
                break;
            if (merged >= 0) {
                if (a == merged && b == merged)
                    m_activation.push_back(seam);
                else
                    retained.push_back(seam);
                continue;
            }
            if (m_graph.m_busy[size_t(a)].load(std::memory_order_acquire) != 0
                || m_graph.m_busy[size_t(b)].load(std::memory_order_acquire) != 0) {
                retained.push_back(seam);
                continue;
            }
            // The merged region goes on from the larger counter, so that no
            // stamp of either half can equal a later one.
            const uint32_t stamp = std::max(m_graph.m_regionStamp[size_t(a)], m_graph.m_regionStamp[size_t(b)]);
            m_graph.m_regionParent[size_t(a)] = b;
            m_graph.m_regionParent[size_t(b)] = b;
            merged = b;
            m_graph.m_regionStamp[size_t(b)] = stamp;
            m_graph.m_busy[size_t(b)].store(1, std::memory_order_relaxed);
            m_activation.push_back(seam);
        }
        if (stopped) {
            m_graph.m_mergeLock.store(1);
            return;
        }
        const size_t shortened = seams.size() - retained.size();
        seams.swap(retained);
        expected = 2;
        m_graph.m_mergeLock.compare_exchange_strong(expected, 1);
        if (shortened > 0)
            m_graph.IncProgress(static_cast<int64_t>(shortened));
        if (m_activation.empty())
            return;
        for (const Seam& seam : m_activation)
            EnableSeam(seam);
        Solve(m_graph.m_regionStamp[size_t(merged)]);
        m_graph.m_busy[size_t(merged)].store(0, std::memory_order_release);
    }
}

void Graph::Worker::ActivateRegion(int32_t region)
{
    const int32_t size = m_graph.m_regionSize;
    const int32_t row = region / m_graph.m_regionColumns;
    const int32_t column = region % m_graph.m_regionColumns;
    const int32_t y1 = std::min((row + 1) * size, m_graph.m_paddedHeight);
    const int32_t x1 = std::min((column + 1) * size, m_graph.m_paddedWidth);
    DropUnusableEdges(column * size, row * size, x1, y1);
    const uint8_t* flags = m_graph.m_flags;
    for (int32_t y = row * size; y < y1; ++y) {
        for (int32_t x = column * size; x < x1; ++x) {
            const int32_t node = m_graph.NodeIndex(x, y);
            const uint8_t f = LoadByte(flags + node);
            if ((f & LABELS) == SOURCE_SIDE) {
                for (uint32_t d : SCAN_ORDER) {
                    if ((f & EDGE_BIT[d]) != 0 && (LoadByte(flags + Neighbour(node, d)) & LABELS) != SOURCE_SIDE) {
                        Enqueue(node);
                        break;
                    }
                }
            } else if ((f & LABELS) == SINK_SIDE) {
                for (uint32_t d : SCAN_ORDER) {
                    const uint8_t g = LoadByte(flags + Neighbour(node, d));
                    if ((g & LABELS) == 0 && (g & EDGE_BIT[3 - d]) != 0) {
                        Enqueue(node);
                        break;
                    }
                }
            }
        }
    }
}

void Graph::Worker::DropUnusableEdges(int32_t x0, int32_t y0, int32_t x1, int32_t y1)
{
    // The solver trusts that a set flag means capacity left on an edge that
    // stays inside the picture: an edge into the border would lead it to
    // nodes whose neighbours do not exist, and a negative capacity would make
    // a bottleneck negative. Each worker drops them in the regions it
    // activates, so that the pass runs in parallel. Node (i, j) is pixel
    // (i - 1, j - 1).
    const int32_t width = m_graph.m_width;
    const int32_t height = m_graph.m_height;
    uint8_t* flags = m_graph.m_flags;
    for (int32_t j = std::max(y0, 1); j < std::min(y1, height + 1); ++j) {
        for (int32_t i = std::max(x0, 1); i < std::min(x1, width + 1); ++i) {
            const int32_t node = m_graph.NodeIndex(i, j);
            const bool leaves[4] = {i == width, j == height, j == 1, i == 1};
            uint8_t f = LoadByte(flags + node);
            for (uint32_t d = 0; d < 4; ++d) {
                if (leaves[d] || m_graph.m_capacity[d][node] < 0) {
                    m_graph.m_capacity[d][node] = 0;
                    f &= ~EDGE_BIT[d];
                }
            }
            StoreByte(flags + node, f);
        }
    }
}

void Graph::Worker::EnableSeam(const Seam& seam)
{
    const uint32_t forward = seam.kind == 1 ? RIGHT : DOWN;
    const uint32_t back = 3 - forward;
    uint8_t* flags = m_graph.m_flags;
    for (int32_t i = 0; i < seam.count; ++i) {
        const int32_t u = seam.nodes[i];
        const int32_t v = Neighbour(u, forward);
        uint8_t fu = LoadByte(flags + u);
        uint8_t fv = LoadByte(flags + v);
        if (m_graph.m_capacity[forward][u] != 0)
            fu |= EDGE_BIT[forward];
        if (m_graph.m_capacity[back][v] != 0)
            fv |= EDGE_BIT[back];
        StoreByte(flags + u, fu);
        StoreByte(flags + v, fv);
        const uint8_t lu = fu & LABELS;
        const uint8_t lv = fv & LABELS;
        if ((lu == SOURCE_SIDE && (fu & EDGE_BIT[forward]) != 0 && lv != SOURCE_SIDE)
            || (lu == SINK_SIDE && (fv & EDGE_BIT[back]) != 0 && lv != SINK_SIDE))
            Enqueue(u);
        if ((lv == SOURCE_SIDE && (fv & EDGE_BIT[back]) != 0 && lu != SOURCE_SIDE)
            || (lv == SINK_SIDE && (fu & EDGE_BIT[forward]) != 0 && lu != SINK_SIDE))
            Enqueue(v);
    }
}

void Graph::Worker::Solve(uint32_t& stamp)
{
    if (m_graph.StopRequested())
        return;
    int32_t from = 0;
    uint32_t direction = 0;
    while (Grow(from, direction)) {
        ++stamp;
        Augment(from, direction);
        if (!Adopt(stamp) || m_graph.StopRequested())
            return;
    }
}

bool Graph::Worker::Grow(int32_t& from, uint32_t& direction)
{
    uint8_t* flags = m_graph.m_flags;
    int32_t* link = m_graph.m_activeLink;
    while (m_activeHead != 0) {
        const int32_t node = m_activeHead;
        const uint8_t f = LoadByte(flags + node);
        if ((f & LABELS) == SOURCE_SIDE) {
            for (uint32_t d : GROW_ORDER) {
                if ((f & EDGE_BIT[d]) == 0)
                    continue;
                const int32_t q = Neighbour(node, d);
                const uint8_t g = LoadByte(flags + q);
                if ((g & LABELS) == SINK_SIDE) {
                    from = node;
                    direction = d;
                    return true;
                }
                if ((g & LABELS) == 0) {
                    StoreByte(flags + q, g | SOURCE_SIDE);
                    StoreByte(m_graph.m_parentCode + q, static_cast<uint8_t>(3 - d));
                    m_graph.m_parent[q] = node;
                    Enqueue(q);
                }
            }
        } else if ((f & LABELS) == SINK_SIDE) {
            for (uint32_t d : GROW_ORDER) {
                const int32_t q = Neighbour(node, d);
                const uint8_t g = LoadByte(flags + q);
                if ((g & EDGE_BIT[3 - d]) == 0)
                    continue;
                if ((g & LABELS) == SOURCE_SIDE) {
                    from = q;
                    direction = 3 - d;
                    return true;
                }
                if ((g & LABELS) == 0) {
                    StoreByte(flags + q, g | SINK_SIDE);
                    StoreByte(m_graph.m_parentCode + q, static_cast<uint8_t>(3 - d));
                    m_graph.m_parent[q] = node;
                    Enqueue(q);
                }
            }
        }
        const int32_t next = link[node];
        link[node] = 0;
        m_activeHead = next == node ? 0 : next;
        if (m_activeHead == 0)
            m_activeTail = 0;
    }
    return false;
}

void Graph::Worker::Augment(int32_t from, uint32_t direction)
{
    int16_t* const* capacity = m_graph.m_capacity;
    int16_t* terminal = m_graph.m_terminal;
    uint8_t* flags = m_graph.m_flags;
    const uint8_t* parentCode = m_graph.m_parentCode;
    const int32_t* parent = m_graph.m_parent;
    const int32_t to = Neighbour(from, direction);

    int16_t flow = capacity[direction][from];
    for (int32_t u = from;;) {
        const uint8_t code = LoadByte(parentCode + u);
        if (code == TERMINAL_PARENT) {
            flow = std::min(flow, terminal[u]);
            break;
        }
        const int32_t p = parent[u];
        flow = std::min(flow, capacity[3 - code][p]);
        u = p;
    }
    for (int32_t u = to;;) {
        const uint8_t code = LoadByte(parentCode + u);
        if (code == TERMINAL_PARENT) {
            flow = std::min(flow, terminal[u]);
            break;
        }
        flow = std::min(flow, capacity[code][u]);
        u = parent[u];
    }

    capacity[direction][from] = static_cast<int16_t>(capacity[direction][from] - flow);
    capacity[3 - direction][to] = static_cast<int16_t>(capacity[3 - direction][to] + flow);
    StoreByte(flags + to, LoadByte(flags + to) | EDGE_BIT[3 - direction]);
    if (capacity[direction][from] == 0)
        StoreByte(flags + from, LoadByte(flags + from) & ~EDGE_BIT[direction]);

    for (int32_t u = from;;) {
        const uint8_t code = LoadByte(parentCode + u);
        if (code == TERMINAL_PARENT) {
            terminal[u] = static_cast<int16_t>(terminal[u] - flow);
            if (terminal[u] == 0)
                MakeOrphan(u);
            break;
        }
        const int32_t p = parent[u];
        const uint32_t down = 3 - code;
        capacity[down][p] = static_cast<int16_t>(capacity[down][p] - flow);
        capacity[code][u] = static_cast<int16_t>(capacity[code][u] + flow);
        StoreByte(flags + u, LoadByte(flags + u) | EDGE_BIT[code]);
        if (capacity[down][p] == 0) {
            StoreByte(flags + p, LoadByte(flags + p) & ~EDGE_BIT[down]);
            MakeOrphan(u);
        }
        u = p;
    }
    for (int32_t u = to;;) {
        const uint8_t code = LoadByte(parentCode + u);
        if (code == TERMINAL_PARENT) {
            terminal[u] = static_cast<int16_t>(terminal[u] - flow);
            if (terminal[u] == 0)
                MakeOrphan(u);
            break;
        }
        const int32_t p = parent[u];
        const uint32_t up = 3 - code;
        capacity[code][u] = static_cast<int16_t>(capacity[code][u] - flow);
        capacity[up][p] = static_cast<int16_t>(capacity[up][p] + flow);
        StoreByte(flags + p, LoadByte(flags + p) | EDGE_BIT[up]);
        if (capacity[code][u] == 0) {
            StoreByte(flags + u, LoadByte(flags + u) & ~EDGE_BIT[code]);
            MakeOrphan(u);
        }
        u = p;
    }
}

bool Graph::Worker::HasTerminalOrigin(int32_t node, uint32_t stamp)
{
    uint32_t* stamps = m_graph.m_stamp;
    const uint8_t* parentCode = m_graph.m_parentCode;
    int32_t u = node;
    for (;;) {
        const uint8_t code = LoadByte(parentCode + u);
        // An orphan, even one confirmed earlier under this stamp, has no
        // origin until it is adopted.
        if (code == NO_PARENT)
            return false;
        if (stamps[u] == stamp)
            break;
        if (code == TERMINAL_PARENT) {
            stamps[u] = stamp;
            break;
        }
        u = m_graph.m_parent[u];
    }
    for (int32_t v = node; v != u; v = m_graph.m_parent[v])
        stamps[v] = stamp;
    return true;
}

bool Graph::Worker::Adopt(uint32_t stamp)
{
    uint8_t* flags = m_graph.m_flags;
    uint8_t* parentCode = m_graph.m_parentCode;
    int32_t* secondLink = m_graph.m_secondLink;
    int32_t* orphanLink = m_graph.m_orphanLink;
    int32_t* freedLink = m_graph.m_freedLink;
    for (;;) {
        int32_t orphan;
        if (m_secondHead != 0) {
            orphan = m_secondHead;
            const int32_t next = secondLink[orphan];
            secondLink[orphan] = 0;
            m_secondHead = next == orphan ? 0 : next;
            if (m_secondHead == 0)
                m_secondTail = 0;
        } else if (m_orphanHead != 0) {
            orphan = m_orphanHead;
            const int32_t next = orphanLink[orphan];
            orphanLink[orphan] = 0;
            m_orphanHead = next == orphan ? 0 : next;
        } else {
            break;
        }
        if (m_graph.StopRequested())
            return false;
        const uint8_t f = LoadByte(flags + orphan);
        const uint8_t tree = f & LABELS;
        bool adopted = false;
        for (uint32_t d : SCAN_ORDER) {
            const int32_t q = Neighbour(orphan, d);
            const uint8_t g = LoadByte(flags + q);
            if ((g & LABELS) != tree)
                continue;
            const bool residual = tree == SOURCE_SIDE ? (g & EDGE_BIT[3 - d]) != 0 : (f & EDGE_BIT[d]) != 0;
            if (!residual || !HasTerminalOrigin(q, stamp))
                continue;
            StoreByte(parentCode + orphan, static_cast<uint8_t>(d));
            m_graph.m_parent[orphan] = q;
            m_graph.m_stamp[orphan] = stamp;
            adopted = true;
            break;
        }
        if (adopted)
            continue;
        StoreByte(flags + orphan, f & ~LABELS);
        freedLink[orphan] = m_freedHead != 0 ? m_freedHead : orphan;
        m_freedHead = orphan;
        for (uint32_t d : SCAN_ORDER) {
            const int32_t q = Neighbour(orphan, d);
            if ((LoadByte(flags + q) & LABELS) != tree || LoadByte(parentCode + q) != 3 - d)
                continue;
            StoreByte(parentCode + q, NO_PARENT);
            if (m_secondTail != 0)
                secondLink[m_secondTail] = q;
            else
                m_secondHead = q;
            m_secondTail = q;
            secondLink[q] = q;
        }
    }
    while (m_freedHead != 0) {
        const int32_t node = m_freedHead;
        const int32_t next = freedLink[node];
        freedLink[node] = 0;
        m_freedHead = next == node ? 0 : next;
        if (m_graph.StopRequested())
            return false;
        const uint8_t f = LoadByte(flags + node);
        for (uint32_t d : SCAN_ORDER) {
            const int32_t q = Neighbour(node, d);
            const uint8_t g = LoadByte(flags + q);
            if ((g & LABELS) == SOURCE_SIDE && (g & EDGE_BIT[3 - d]) != 0)
                Enqueue(q);
        }
        for (uint32_t d : SCAN_ORDER) {
            const int32_t q = Neighbour(node, d);
            if ((LoadByte(flags + q) & LABELS) == SINK_SIDE && (f & EDGE_BIT[d]) != 0)
                Enqueue(q);
        }
    }
    return true;
}

uint64_t Graph::BlockBytes(int32_t width, int32_t height, int32_t workers, int32_t regionSize)
{
    const int64_t wp = PaddedSide(width);
    const int64_t hp = PaddedSide(height);
    const int64_t columns = CeilDiv(wp, regionSize);
    const int64_t rows = CeilDiv(hp, regionSize);
    // Every seam node list holds one side of a region: a seam to the right as
    // many nodes as the region has rows, one below as many as it has columns.
    const int64_t seamNodes = hp * (columns - 1) + wp * (rows - 1);
    (void)workers;
    return Layout(size_t(wp * hp)).seams + Align64(size_t(seamNodes) * 4);
}

Graph::Graph(int32_t width, int32_t height, int32_t workers, int32_t regionSize,
             const boost::intrusive_ptr<Core::IProgressController>& progress)
    : m_width(width),
      m_height(height),
      m_workerCount(std::max(1, workers)),
      m_regionSize(regionSize),
      m_progress(progress ? progress : Core::ProgressControllerStub::Create())
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("A grid graph needs at least one pixel");
    if (regionSize < 8 || regionSize % 8 != 0)
        throw std::invalid_argument("A grid graph's regions are whole blocks of 8 x 8 nodes");
    const int64_t wp = PaddedSide(width);
    const int64_t hp = PaddedSide(height);
    if (wp * hp > std::numeric_limits<int32_t>::max())
        throw std::length_error("A grid graph's nodes must have 32-bit indices");
    m_paddedWidth = static_cast<int32_t>(wp);
    m_paddedHeight = static_cast<int32_t>(hp);
    m_blockPitch = m_paddedWidth / 8;
    m_rowStep = m_blockPitch * 64 - 56;
    m_nodeCount = m_paddedWidth * m_paddedHeight;
    m_regionColumns = CeilDiv(wp, regionSize);
    m_regionRows = CeilDiv(hp, regionSize);

    const size_t bytes = BlockBytes(width, height, m_workerCount, regionSize);
    m_block = std::aligned_alloc(64, bytes);
    if (m_block == nullptr)
        throw std::bad_alloc();
    std::memset(m_block, 0, bytes);
    char* base = static_cast<char*>(m_block);
    const Layout layout(static_cast<size_t>(m_nodeCount));
    m_flags = reinterpret_cast<uint8_t*>(base + layout.flags);
    m_parentCode = reinterpret_cast<uint8_t*>(base + layout.parentCode);
    m_parent = reinterpret_cast<int32_t*>(base + layout.parent);
    for (int d = 0; d < 4; ++d)
        m_capacity[d] = reinterpret_cast<int16_t*>(base + layout.capacities[d]);
    m_terminal = reinterpret_cast<int16_t*>(base + layout.terminal);
    m_stamp = reinterpret_cast<uint32_t*>(base + layout.stamp);
    int32_t** links[4] = {&m_activeLink, &m_orphanLink, &m_secondLink, &m_freedLink};
    for (int i = 0; i < 4; ++i)
        *links[i] = reinterpret_cast<int32_t*>(base + layout.links[i]);
    std::memset(m_parentCode, NO_PARENT, size_t(m_nodeCount));

    int32_t* seamNodes = reinterpret_cast<int32_t*>(base + layout.seams);
    for (int32_t row = 0; row < m_regionRows; ++row) {
        for (int32_t column = 0; column < m_regionColumns; ++column) {
            const int32_t region = row * m_regionColumns + column;
            const int32_t y0 = row * regionSize;
            const int32_t y1 = std::min(y0 + regionSize, m_paddedHeight);
            const int32_t x0 = column * regionSize;
            const int32_t x1 = std::min(x0 + regionSize, m_paddedWidth);
            if (column + 1 < m_regionColumns) {
                Seam seam{region, region + 1, 1, y1 - y0, seamNodes};
                for (int32_t y = y0; y < y1; ++y)
                    *seamNodes++ = NodeIndex(x1 - 1, y);
                m_allSeams.push_back(seam);
            }
            if (row + 1 < m_regionRows) {
                Seam seam{region, region + m_regionColumns, 0, x1 - x0, seamNodes};
                for (int32_t x = x0; x < x1; ++x)
                    *seamNodes++ = NodeIndex(x, y1 - 1);
                m_allSeams.push_back(seam);
            }
        }
    }

    const size_t regions = size_t(GetRegionCount());
    m_busy = std::vector<std::atomic<uint8_t>>(regions);
    for (std::atomic<uint8_t>& busy : m_busy)
        busy.store(1, std::memory_order_relaxed);
    m_regionStamp.assign(regions, 0);
    m_regionParent.resize(regions);
    for (size_t r = 0; r < regions; ++r)
        m_regionParent[r] = static_cast<int32_t>(r);
    m_seams.reserve(m_allSeams.size());
    m_retained.reserve(m_allSeams.size());

    m_progress->SetMaximum(static_cast<int64_t>(m_allSeams.size() + regions));
    m_progress->SetProgress(0);
}

Graph::~Graph()
{
    std::free(m_block);
}

uint8_t Graph::GetFlags(int32_t node) const
{
    return LoadByte(m_flags + node);
}

uint8_t Graph::GetParentCode(int32_t node) const
{
    return LoadByte(m_parentCode + node);
}

void Graph::SetCapacities(const int16_t* source, const int16_t* sink, const int16_t* left, const int16_t* right,
                          const int16_t* up, const int16_t* down)
{
    for (int32_t y = 0; y < m_height; ++y) {
        for (int32_t x = 0; x < m_width; ++x) {
            const size_t k = size_t(y) * size_t(m_width) + size_t(x);
            const int32_t n = PixelNode(x, y);
            const int16_t cs = source[k];
            const int16_t ct = sink[k];
            uint8_t flags = LoadByte(m_flags + n);
            if (cs > 0 && ct <= 0) {
                flags = static_cast<uint8_t>((flags & ~SINK_SIDE) | SOURCE_SIDE);
                m_terminal[n] = cs;
                StoreByte(m_parentCode + n, TERMINAL_PARENT);
            } else if (cs > 0 && ct > 0) {
                if (cs > ct) {
                    m_terminal[n] = static_cast<int16_t>(cs - ct);
                    m_totalFlow += ct;
                    flags = static_cast<uint8_t>((flags & ~SINK_SIDE) | SOURCE_SIDE);
                    StoreByte(m_parentCode + n, TERMINAL_PARENT);
                } else if (cs < ct) {
                    m_terminal[n] = static_cast<int16_t>(ct - cs);
                    m_totalFlow += cs;
                    flags = static_cast<uint8_t>((flags & ~SOURCE_SIDE) | SINK_SIDE);
                    StoreByte(m_parentCode + n, TERMINAL_PARENT);
                } else {
                    m_terminal[n] = 0;
                    m_totalFlow += cs;
                    StoreByte(m_parentCode + n, NO_PARENT);
                }
            } else if (ct > 0) {
                flags = static_cast<uint8_t>((flags & ~SOURCE_SIDE) | SINK_SIDE);
                m_terminal[n] = ct;
                StoreByte(m_parentCode + n, TERMINAL_PARENT);
            }
            const int16_t edges[4] = {right[k], down[k], up[k], left[k]};
            for (uint32_t d = 0; d < 4; ++d) {
                m_capacity[d][n] = edges[d];
                if (edges[d] != 0)
                    flags |= EDGE_BIT[d];
            }
            StoreByte(m_flags + n, flags);
        }
    }
}

void Graph::Compute()
{
    for (const Seam& seam : m_allSeams) {
        const uint32_t forward = seam.kind == 1 ? RIGHT : DOWN;
        for (int32_t i = 0; i < seam.count; ++i) {
            const int32_t u = seam.nodes[i];
            const int32_t v = seam.kind == 1 ? u + ((u & 7) == 7 ? 57 : 1) : u + (((u >> 3) & 7) == 7 ? m_rowStep : 8);
            StoreByte(m_flags + u, LoadByte(m_flags + u) & ~EDGE_BIT[forward]);
            StoreByte(m_flags + v, LoadByte(m_flags + v) & ~EDGE_BIT[3 - forward]);
        }
    }
    m_seams = m_allSeams;
    m_nextRegion.store(0);
    m_mergeLock.store(1);

    std::vector<std::unique_ptr<Worker>> workers;
    for (int32_t k = 0; k < m_workerCount; ++k)
        workers.push_back(std::make_unique<Worker>(*this));
    std::exception_ptr failure;
    std::mutex failureMutex;
    std::vector<std::thread> threads;
    threads.reserve(workers.size());
    for (const std::unique_ptr<Worker>& worker : workers) {
        Worker* w = worker.get();
        threads.emplace_back([w, &failure, &failureMutex] {
            try {
                w->Run();
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

int32_t Graph::GetSegment(int32_t node) const
{
    return (LoadByte(m_flags + node) & LABELS) == SINK_SIDE ? 1 : 0;
}

int32_t Graph::RegionRoot(int32_t region, bool& stopped)
{
    if (StopRequested()) {
        stopped = true;
        return 0;
    }
    int32_t root = region;
    while (m_regionParent[size_t(root)] != root)
        root = m_regionParent[size_t(root)];
    for (int32_t r = region; m_regionParent[size_t(r)] != root;) {
        const int32_t next = m_regionParent[size_t(r)];
        m_regionParent[size_t(r)] = root;
        r = next;
    }
    return root;
}

bool Graph::StopRequested() const
{
    return m_progress->CheckForStop();
}

void Graph::IncProgress(int64_t step) const
{
    m_progress->IncProgress(step);
}

} // namespace Orvane::Proc::GridGraph
