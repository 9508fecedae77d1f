#include "Platform/Processing/src/ProcBridge/BlurEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Platform/Processing/src/ProcBridge/FrameConversion.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Orvane::Proc {

BlurEffect::BlurEffect() = default;

BlurEffect::~BlurEffect() = default;

void BlurEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    if (m_settings.GetAlgorithm() != SettingsEffectBlur::ALGORITHM_GAUSSIAN)
        boost::throw_exception(EffectException() << TagDescription("Unsupported blur algorithm: "
                                                                   + std::to_string(int(m_settings.GetAlgorithm())))
                                                 << TagCallStack(GetCallStack()));
    const PixFmt own = frame->GetPixFmt();
    const PixFmt work = m_settings.GetPixelFormat() == PIX_FMT_NONE ? own : m_settings.GetPixelFormat();
    boost::intrusive_ptr<IDataVideo> result =
        work == own ? frame->Copy(IDataVideo::COPY_MODE_DEEP) : FrameConversion::Convert(frame, work, {0, 0, 0}, true);
    const int window = 2 * std::max(0, m_settings.GetKernelLength()) + 1;
    const int iterations = std::max(1, m_settings.GetIterations());
    const uint32_t planes = FrameMat::PixelPlanes(work);
    for (uint32_t i = 0; i < planes; ++i) {
        if (i < 32 && ((static_cast<uint32_t>(m_settings.GetPlanesMask()) >> i) & 1u) == 0)
            continue;
        cv::Mat plane = FrameMat::Wrap(result->GetPlane(i));
        for (int k = 0; k < iterations; ++k)
            cv::GaussianBlur(plane, plane, cv::Size(window, window), m_settings.GetDevX(), m_settings.GetDevY(),
                             cv::BORDER_REPLICATE);
    }
    frame = work == own ? result : FrameConversion::Convert(result, own, {0, 0, 0}, true);
    CountFrame();
}

void BlurEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
