#pragma once

#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The geometry of the image at an undo step, without reading its frame.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreVideoInfoProvider
{
public:
    IPhotoCoreVideoInfoProvider() = default;
    IPhotoCoreVideoInfoProvider(const IPhotoCoreVideoInfoProvider&) = default;
    IPhotoCoreVideoInfoProvider& operator=(const IPhotoCoreVideoInfoProvider&) = default;

    /// Width, height and pixel aspect of the frame of the step; -1 is the
    /// current step.
    virtual Conf::FrameInfo GetVideoInfo(int index) const = 0;

protected:
    virtual ~IPhotoCoreVideoInfoProvider();
};

} // namespace Orvane::PhotoCore
