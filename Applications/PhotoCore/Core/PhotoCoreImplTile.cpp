#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include <stdexcept>

namespace Orvane::PhotoCore {

bool PhotoCoreImpl::ProcessEffectTile(const boost::intrusive_ptr<IEffectSettings>&, SettingsCore&, Frames&,
                                      ProcessEffectSettings&)
{
    throw std::logic_error("The tile grid is not available yet");
}

} // namespace Orvane::PhotoCore
