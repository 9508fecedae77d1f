#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Details/EffectListNesting.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"

#include <string>

namespace Orvane::PhotoCore {

namespace {

thread_local int t_depth = 0;

} // namespace

EffectListNesting::EffectListNesting()
{
    if (t_depth >= EffectSettings::MAX_LIST_NESTING)
        boost::throw_exception(PhotoCoreException() << TagDescription(
                                   "Effect lists nest deeper than " + std::to_string(EffectSettings::MAX_LIST_NESTING)
                                   + " levels") << TagCallStack(GetCallStack()),
                               BOOST_CURRENT_LOCATION);
    ++t_depth;
}

EffectListNesting::~EffectListNesting()
{
    --t_depth;
}

} // namespace Orvane::PhotoCore
