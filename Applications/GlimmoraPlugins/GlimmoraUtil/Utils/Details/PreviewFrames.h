#pragma once

#include "GlimmoraUtilExport.h"

#include "ConfBridge/FrameInfo.h"
#include "ProcBridge/IDataVideo.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <optional>

namespace Orvane::Proc {
class IOneInputEffectVideo;
}

// The frame arithmetic of the preview request manager, shared by its GUI side
// and its workers.
namespace Orvane::Glimmora::Details {

/// Half the hardware threads, at least one: the other half stays with the
/// GUI and the decoders the rest of the program runs.
GLIMMORAUTIL_EXPORT unsigned PreviewWorkerCount(unsigned hardwareThreads);

/// The size of the frame kept in the caches: the shorter side brought down
/// to 160 pixels, a smaller frame kept as it is.
GLIMMORAUTIL_EXPORT Conf::FrameInfo CacheFrameSize(const Conf::FrameInfo& frame);

/// How a frame of `frame` size is cut to a preview of `width` x `height`:
/// scaled until it covers the preview, then cropped about the centre, the
/// crop's origin on the chroma grid of the pixel format (the shifts).
struct FitAndCropPlan
{
    uint32_t scaledWidth = 0;
    uint32_t scaledHeight = 0;
    uint32_t x = 0;
    uint32_t y = 0;
};
GLIMMORAUTIL_EXPORT FitAndCropPlan PlanFitAndCrop(const Conf::FrameInfo& frame, uint32_t width, uint32_t height,
                                                  uint32_t chromaShiftW, uint32_t chromaShiftH);

/// A new frame of `width` x `height` cut from the frame as PlanFitAndCrop
/// says, scaled by `resizer`; the pixel aspect becomes 1:1 with
/// `squarePixels`, else stays the frame's. The frame itself is not changed.
GLIMMORAUTIL_EXPORT boost::intrusive_ptr<Proc::IDataVideo>
FitAndCrop(const boost::intrusive_ptr<Proc::IDataVideo>& frame, uint32_t width, uint32_t height, bool squarePixels,
           Proc::IOneInputEffectVideo& resizer);

/// The frame for the caches: brought to CacheFrameSize and converted to
/// planar 4:2:0, with an alpha plane when the frame has alpha.
GLIMMORAUTIL_EXPORT boost::intrusive_ptr<Proc::IDataVideo>
MakeCacheFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame, Proc::IOneInputEffectVideo& resizer,
               Proc::IOneInputEffectVideo& converter);

/// Whether the file's extension is one of the camera-RAW formats.
GLIMMORAUTIL_EXPORT bool IsRawFile(const ioPath& path);

/// The file's last write time as a count of the file clock's ticks; nothing
/// when no file is there.
GLIMMORAUTIL_EXPORT std::optional<int64_t> FileWriteTime(const ioPath& path);

} // namespace Orvane::Glimmora::Details
