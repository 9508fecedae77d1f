#pragma once

#include "ParamCore/CropInfo.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore::Painters::Details {

/// The box of the bytes in which two one-byte masks differ, over the part
/// both cover; empty when they are equal.
Proc::CropInfo MaskDifferenceBox(const boost::intrusive_ptr<const Proc::IDataVideo>& first,
                                 const boost::intrusive_ptr<const Proc::IDataVideo>& second);

} // namespace Orvane::PhotoCore::Painters::Details
