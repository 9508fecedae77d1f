#include "Platform/Processing/src/ProcBridge/NoiseEffect.h"

#include "Platform/Processing/src/MediaKinds/PixelLayout.h"
#include "Platform/Processing/src/ProcBridge/FrameMat.h"
#include "ProcBridge/EffectException.h"

#include <boost/throw_exception.hpp>
#include <opencv2/core.hpp>

namespace Orvane::Proc {

NoiseEffect::NoiseEffect() = default;

NoiseEffect::~NoiseEffect() = default;

void NoiseEffect::Process(boost::intrusive_ptr<IDataVideo>& frame)
{
    const SettingsEffectNoiseVideo::Method method = m_settings.GetMethod();
    if (method != SettingsEffectNoiseVideo::METHOD_GAUSSIAN && method != SettingsEffectNoiseVideo::METHOD_UNIFORM)
        boost::throw_exception(EffectException()
                               << TagDescription("Unsupported noise method: " + std::to_string(int(method)))
                               << TagCallStack(GetCallStack()));
    if (m_settings.IsEmpty()) {
        CountFrame();
        return;
    }
    const PixFmt format = frame->GetPixFmt();
    boost::intrusive_ptr<IDataVideo> result = frame->Copy(IDataVideo::COPY_MODE_DEEP);
    PixelLayout::Packed packed;
    const int alpha = PixelLayout::FindPacked(format, packed) ? packed.a : -1;
    // Planar YUV keeps its alpha in the fourth plane.
    const uint32_t planes = PixelLayout::IsPlanarYuv(format) ? std::min(3u, FrameMat::PixelPlanes(format))
                                                             : FrameMat::PixelPlanes(format);
    cv::RNG random(static_cast<uint64_t>(static_cast<uint32_t>(m_settings.GetSeed())) + 1);
    const double strength = m_settings.GetStrength();
    for (uint32_t i = 0; i < planes; ++i) {
        cv::Mat plane = FrameMat::Wrap(result->GetPlane(i));
        cv::Mat noise(plane.size(), CV_32FC(plane.channels()));
        if (method == SettingsEffectNoiseVideo::METHOD_GAUSSIAN)
            random.fill(noise, cv::RNG::NORMAL, 0.0, strength / 2.0);
        else
            random.fill(noise, cv::RNG::UNIFORM, -strength, strength);
        if (alpha >= 0) {
            cv::Mat flat = noise.reshape(1, int(noise.total()));
            flat.col(alpha).setTo(0.0f);
        }
        cv::Mat sum;
        plane.convertTo(sum, CV_32F);
        sum += noise;
        sum.convertTo(plane, plane.type());
    }
    KeepTiming(*frame, *result);
    frame = result;
    CountFrame();
}

void NoiseEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&)
{
}

} // namespace Orvane::Proc
