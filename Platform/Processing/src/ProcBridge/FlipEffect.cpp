#include "Platform/Processing/src/ProcBridge/FlipEffect.h"

#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"

#include <opencv2/core.hpp>

namespace Orvane::Proc {

FlipEffect::FlipEffect() = default;

FlipEffect::~FlipEffect() = default;

void FlipEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    const bool horizontal = m_settings.GetHorizontalFlip();
    const bool vertical = m_settings.GetVerticalFlip();
    if (horizontal || vertical) {
        const int code = horizontal && vertical ? -1 : (horizontal ? 1 : 0);
        const boost::intrusive_ptr<const IDataVideo> source = frame;
        boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(source->GetPixFmt(), source->GetFrameInfo());
        for (uint32_t i = 0; i < FrameMat::PixelPlanes(source->GetPixFmt()); ++i) {
            cv::Mat out = FrameMat::Wrap(result->GetPlane(i));
            cv::flip(FrameMat::Wrap(source->GetPlane(i)), out, code);
        }
        FrameMat::CopyPalette(source, result);
        KeepTiming(*source, *result);
        frame = result;
    }
    CountFrame();
}

void FlipEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
