#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"

#include <map>
#include <string>
#include <vector>

// Small tables of the core utilities, built with the library's other load-time
// objects and only read afterwards.
namespace Orvane::PhotoCore::CoreUtil {

/// The ordering priority of an effect by the class id of its parameters;
/// built when the library loads. Inverse diffusion cleans the picture before
/// anything else works on it; smart blur and colour balance come after every
/// other effect, colour balance last, so that it balances the final colours.
typedef std::map<std::string, int> EffectOrderPriorities;
GLIMMORAPHOTOCORE_EXPORT const EffectOrderPriorities& GetEffectOrderPriorities();

/// The priority of the class id, 0 for any id without one.
GLIMMORAPHOTOCORE_EXPORT int GetEffectOrderPriority(const std::string& classId);

/// Orders effects by class id: ascending priority, then the ids byte by byte.
struct EffectOrderLess
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        const int priorityA = GetEffectOrderPriority(a);
        const int priorityB = GetEffectOrderPriority(b);
        return priorityA != priorityB ? priorityA < priorityB : a < b;
    }
};

/// The colours contours are painted in when the caller names none: white,
/// then black, so that an outline shows on light and dark pictures alike.
GLIMMORAPHOTOCORE_EXPORT const std::vector<Proc::Color>& GetDefaultContourColors();

} // namespace Orvane::PhotoCore::CoreUtil
