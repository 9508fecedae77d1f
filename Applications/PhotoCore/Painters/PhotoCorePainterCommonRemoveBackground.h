#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {
class IPhotoCoreDrawer;
class IPhotoCoreUndo;
class SettingsPainterSelCommonRemoveBackground;
struct MaskInfo;
} // namespace Orvane::PhotoCore

namespace Orvane::PhotoCore::Painters {

/// The end of a stroke of the background-removal brushes: the marks either
/// change what segmentation must see, and the segmentation runs again on the
/// core's apply road with the marked mask as its second input, or the mask is
/// only recorded. Segmentation of a large image is slow, so it runs only when
/// a mark can change its result.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterCommonRemoveBackground
{
public:
    /// Images with more pixels than this show the segmentation's progress
    /// and do not wait for it.
    static constexpr uint64_t PROGRESS_PIXELS = 1024 * 1024;

    /// Records `mask` with `info`, or, when `force` is true or the marks
    /// require it, starts the segmentation over it. `brushIndex` is the mark
    /// the stroke painted.
    static void ApplyRemoveBackground(const SettingsPainterSelCommonRemoveBackground& settings,
                                      IPhotoCoreDrawer& drawer, IPhotoCoreUndo& undo, unsigned int brushIndex,
                                      const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& info,
                                      bool force);

    /// Whether the stroke's marks change what segmentation must see.
    static bool NeedsSegmentation(IPhotoCoreUndo& undo, unsigned int brushIndex,
                                  const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& info);

protected:
    PhotoCorePainterCommonRemoveBackground() = default;
    ~PhotoCorePainterCommonRemoveBackground() = default;
};

} // namespace Orvane::PhotoCore::Painters
