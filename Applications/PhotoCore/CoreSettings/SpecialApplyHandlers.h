#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvane::PhotoCore {

/// Which apply path an effect takes. Most effects run on the frame directly;
/// a tile grid runs its own effects cell by cell, and background removal also
/// fills the area it removes, so each of those needs a handler of its own.
/// @code
/// switch (PhotoCore::SpecialApplyHandlers::Find(effect->GetClassId())) { ... }
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SpecialApplyHandlers
{
public:
    enum Handler
    {
        /// The ordinary apply path.
        DEFAULT,
        TILE,
        REMOVE_BACKGROUND,
    };

    typedef std::vector<std::pair<std::string, Handler>> Rows;

    /// The handler of the effect with this class id (compared byte for byte),
    /// or DEFAULT for any other effect.
    static Handler Find(const std::string& classId);
    /// The class ids that have a handler of their own, in lookup order.
    static const Rows& GetRows();
};

} // namespace Orvane::PhotoCore
