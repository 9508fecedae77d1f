#pragma once

#include "GlimmoraUtilExport.h"

#include <vector>

namespace Orvane::Glimmora {

/// Maps one integer range onto another exactly and both ways, through a table
/// per direction, so that a slider position and an effect parameter turn into
/// each other without drift. Either range may run downward; values outside a
/// range are clamped to its ends. On the longer range every step has its own
/// value (truncated toward the start of the shorter one); a step of the
/// shorter range maps to the last longer-range value that falls on it.
/// @code
/// const IntToIntMapping mapping(1, 100, 255, 1);   // slider 1..100, threshold 255..1
/// mapping.GetForward(50);    // 127
/// mapping.GetBackward(127);  // 50
/// @endcode
class GLIMMORAUTIL_EXPORT IntToIntMapping
{
public:
    IntToIntMapping(int firstStart, int firstEnd, int secondStart, int secondEnd);

    int GetForward(int value) const;
    int GetBackward(int value) const;

private:
    std::vector<int> m_forward;
    std::vector<int> m_backward;
    int m_firstOrigin = 0;
    int m_secondOrigin = 0;
    int m_firstDirection = 1;
    int m_secondDirection = 1;
};

} // namespace Orvane::Glimmora
