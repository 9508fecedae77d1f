#pragma once

#include "ProcBridge/IDataVideo.h"
#include "ProcFrameworkExport.h"

namespace Orvane {
struct AVFrame;
}

namespace Orvane::Proc {

/// A frame whose pixels live in device memory, described by an FFmpeg
/// hardware frame (AVFrame with a hardware frames context).
class PROCFRAMEWORK_EXPORT IDataVideoHW : public virtual IDataVideo
{
public:
    /// The hardware frame; owned by this object.
    virtual AVFrame* GetAVFrame() = 0;

protected:
    ~IDataVideoHW() override;
};

} // namespace Orvane::Proc
