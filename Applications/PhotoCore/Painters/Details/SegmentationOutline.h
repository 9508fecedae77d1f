#pragma once

#include "ParamCore/CropInfo.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {
class IPhotoCoreDrawer;
struct MaskInfo;
} // namespace Orvane::PhotoCore

namespace Orvane::PhotoCore::Painters::Details {

/// Whether the mask of that record holds roles (found, foreground,
/// background) to be turned into coverage. The touch-up and the polygon of
/// the background-removal tool keep the indexed look in their records
/// although their masks already hold coverage; rebuilding those from the
/// role bytes would wipe out the earlier touch-up, so they count as soft.
bool IsIndexedSegmentationMask(const MaskInfo& info);

/// The boundary smoothing that the settings of an indexed mask carry. Only
/// the background-removal brushes have one; other settings give 0.
unsigned int SegmentationSmoothingOf(const MaskInfo& info);

/// Turns an indexed background-removal mask into a soft one: the found and
/// foreground area (with the user's foreground and background marks merged
/// into its outline) is filled at 255 with smooth edges into a new mask.
/// `changed` is reset and grows over every pixel where the new mask differs
/// from `mask`; `mask` then becomes the new one.
void RebuildSoftFromSegmentation(const Proc::ICoreFactories* factories, IPhotoCoreDrawer& drawer,
                                 unsigned int smoothing, boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                 Proc::CropInfo& changed);

} // namespace Orvane::PhotoCore::Painters::Details
