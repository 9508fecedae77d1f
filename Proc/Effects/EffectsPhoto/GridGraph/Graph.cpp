#include "Proc/Effects/EffectsPhoto/GridGraph/Graph.h"

#include <stdexcept>

namespace Orvane::Proc::GridGraph {

namespace {

/// Nodes along one side: the picture, the border node before it, and the
/// rest of the last block of 8 with one block more after it.
int32_t PaddedSide(int32_t side)
{
    return (side + 1) / 8 * 8 + 8;
}

} // namespace

Graph::Graph(int32_t width, int32_t height) : m_width(width), m_height(height), m_blockPitch(PaddedSide(width) / 8)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("A grid graph needs at least one pixel");
    const size_t nodes = size_t(PaddedSide(width)) * size_t(PaddedSide(height));
    m_flags.assign(nodes, 0);
    m_parentCodes.assign(nodes, NO_PARENT);
    m_terminalResiduals.assign(nodes, 0);
    for (std::vector<int16_t>& capacities : m_capacities)
        capacities.assign(nodes, 0);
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
            uint8_t& flags = m_flags[n];
            if (cs > 0 && ct <= 0) {
                flags = static_cast<uint8_t>((flags & ~SINK_SIDE) | SOURCE_SIDE);
                m_terminalResiduals[n] = cs;
                m_parentCodes[n] = TERMINAL_PARENT;
            } else if (cs > 0 && ct > 0) {
                if (cs > ct) {
                    m_terminalResiduals[n] = static_cast<int16_t>(cs - ct);
                    m_totalFlow += ct;
                    flags = static_cast<uint8_t>((flags & ~SINK_SIDE) | SOURCE_SIDE);
                    m_parentCodes[n] = TERMINAL_PARENT;
                } else if (cs < ct) {
                    m_terminalResiduals[n] = static_cast<int16_t>(ct - cs);
                    m_totalFlow += cs;
                    flags = static_cast<uint8_t>((flags & ~SOURCE_SIDE) | SINK_SIDE);
                    m_parentCodes[n] = TERMINAL_PARENT;
                } else {
                    m_terminalResiduals[n] = 0;
                    m_totalFlow += cs;
                    m_parentCodes[n] = NO_PARENT;
                }
            } else if (ct > 0) {
                flags = static_cast<uint8_t>((flags & ~SOURCE_SIDE) | SINK_SIDE);
                m_terminalResiduals[n] = ct;
                m_parentCodes[n] = TERMINAL_PARENT;
            }
            const int16_t edges[4] = {right[k], down[k], up[k], left[k]};
            static constexpr uint8_t bits[4] = {EDGE_RIGHT, EDGE_DOWN, EDGE_UP, EDGE_LEFT};
            for (uint32_t d = 0; d < 4; ++d) {
                m_capacities[d][n] = edges[d];
                if (edges[d] != 0)
                    flags |= bits[d];
            }
        }
    }
}

} // namespace Orvane::Proc::GridGraph
