#include "PlatformModules/EffectsGlimmoraOpenCV/CLAHEEffect.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/ToneEffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectCLAHE.h"

#include <opencv2/imgproc.hpp>

namespace Orvane::Proc {

namespace {

class CLAHEEffect final : public ToneEffectBase<SettingsEffectCLAHE>
{
public:
    explicit CLAHEEffect(const ICoreFactories* factories) : ToneEffectBase<SettingsEffectCLAHE>(factories) {}

private:
    ~CLAHEEffect() override = default;

    std::vector<PixFmt> WorkingFormats() const override
    {
        return {PIX_FMT_GRAY8,    PIX_FMT_YUV444P,  PIX_FMT_YUV420P,  PIX_FMT_YUV422P, PIX_FMT_YUVJ444P,
                PIX_FMT_YUVJ420P, PIX_FMT_YUVJ422P, PIX_FMT_YUVA444P, PIX_FMT_YUVA420P};
    }

    boost::intrusive_ptr<IDataVideo> ProcessWorking(const boost::intrusive_ptr<const IDataVideo>& frame) override
    {
        boost::intrusive_ptr<IDataVideo> result = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const Details::PlaneTemplate<0> luma = result->GetWritablePlane(0);
        cv::Mat plane(static_cast<int>(luma.GetHeight()), static_cast<int>(luma.GetWidth()), CV_8UC1, luma.GetData(),
                      static_cast<size_t>(luma.GetPitch()));
        cv::Ptr<cv::CLAHE> clahe = cv::createCLAHE(m_settings.GetClipLimit(), cv::Size(8, 8));
        cv::Mat equalised;
        clahe->apply(plane, equalised);
        equalised.copyTo(plane);
        return result;
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateCLAHEEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new CLAHEEffect(factories));
}

} // namespace Orvane::Proc
