#include "Platform/Processing/src/ProcBridge/TransposeEffect.h"

#include "Platform/Processing/src/MediaKinds/DataVideoFrame.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"

#include <opencv2/core.hpp>

namespace Orvane::Proc {

TransposeEffect::TransposeEffect() = default;

TransposeEffect::~TransposeEffect() = default;

void TransposeEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    const int turns = m_settings.GetRotation();
    if (turns != 0) {
        const boost::intrusive_ptr<const IDataVideo> source = frame;
        const Conf::FrameInfo in = source->GetFrameInfo();
        const Conf::FrameInfo out = turns == 2 ? in : Conf::FrameInfo(in.height, in.width, in.aspectY, in.aspectX);
        const int code =
            turns == 1 ? cv::ROTATE_90_CLOCKWISE : (turns == 2 ? cv::ROTATE_180 : cv::ROTATE_90_COUNTERCLOCKWISE);
        boost::intrusive_ptr<IDataVideo> result = DataVideoFrame::Allocate(source->GetPixFmt(), out);
        for (uint32_t i = 0; i < FrameMat::PixelPlanes(source->GetPixFmt()); ++i) {
            cv::Mat target = FrameMat::Wrap(result->GetPlane(i));
            cv::rotate(FrameMat::Wrap(source->GetPlane(i)), target, code);
        }
        FrameMat::CopyPalette(source, result);
        KeepTiming(*source, *result);
        frame = result;
    }
    CountFrame();
}

void TransposeEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format)
{
    const int turns = m_settings.GetRotation();
    if (!format || turns % 2 == 0)
        return;
    const Conf::FrameInfo in = format->GetFrameInfo();
    format = format->Clone();
    format->InitByPixelAspect(in.height, in.width, in.aspectY, in.aspectX);
}

} // namespace Orvane::Proc
