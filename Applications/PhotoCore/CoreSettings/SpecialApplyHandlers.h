#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvane::PhotoCore {

/// The effects the core applies by a handler of their own instead of its
/// default path: the tile effect, which runs other effects per tile, and
/// background removal, which also fills the removed background. The engine
/// binds each kind to its handler and asks, per effect of a list it applies,
/// which one to call.
/// @code
/// switch (PhotoCore::SpecialApplyHandlers::Find(effect->GetClassId())) { ... }
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SpecialApplyHandlers
{
public:
    enum Handler
    {
        /// No row: the default apply path.
        DEFAULT,
        TILE,
        REMOVE_BACKGROUND,
    };

    typedef std::vector<std::pair<std::string, Handler>> Rows;

    /// The handler of the first row whose class id equals the given one
    /// exactly; DEFAULT when none does.
    static Handler Find(const std::string& classId);
    /// The rows in the order they are scanned.
    static const Rows& GetRows();
};

} // namespace Orvane::PhotoCore
