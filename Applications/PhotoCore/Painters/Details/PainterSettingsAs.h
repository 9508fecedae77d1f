#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"

#include <boost/intrusive_ptr.hpp>

#include <typeinfo>

namespace Orvane::PhotoCore::Painters::Details {

/// The stroke's painter settings as the class a painter needs; settings of
/// another class (or none) throw std::bad_cast, which the core reports as a
/// failed start of the stroke.
template <class Settings>
boost::intrusive_ptr<const Settings> PainterSettingsAs(const IPhotoCorePainter::Initializer& initializer)
{
    const auto settings = initializer.settings ? boost::dynamic_pointer_cast<const Settings>(*initializer.settings)
                                               : boost::intrusive_ptr<const Settings>();
    if (!settings)
        throw std::bad_cast();
    return settings;
}

} // namespace Orvane::PhotoCore::Painters::Details
