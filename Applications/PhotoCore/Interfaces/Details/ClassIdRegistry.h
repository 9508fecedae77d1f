#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"

#include <string>

namespace Orvane::PhotoCore {

/// What the registry's creator for the class id makes: a new object of that
/// class. An id without a creator throws PhotoCore::PhotoCoreException (no
/// error code) described as "Unknown <kind> Setting type (<id>)!". The
/// registries are maps from class id to creator, built when the library loads.
template <class Registry>
typename Registry::mapped_type::result_type CreateRegistered(const Registry& registry, const std::string& classId,
                                                             const char* kind)
{
    const auto it = registry.find(classId);
    if (it == registry.end())
        boost::throw_exception(
            PhotoCoreException() << TagDescription(std::string("Unknown ") + kind + " Setting type (" + classId + ")!")
                                 << TagCallStack(GetCallStack()),
            BOOST_CURRENT_LOCATION);
    return it->second();
}

} // namespace Orvane::PhotoCore
