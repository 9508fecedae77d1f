#include "PlatformModules/EffectsGlimmoraOpenCV/GuidedFilterEffect.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/OpenCVEffectBase.h"

#include "ConfBridge/ImplNames.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Settings/Blur/SettingsEffectGuidedFilter.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"

#include <boost/throw_exception.hpp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowGuidedFilterError(const std::string& text)
{
    boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

class GuidedFilterEffect final : public OpenCVTwoInputEffectBase<SettingsEffectGuidedFilter>
{
public:
    explicit GuidedFilterEffect(const ICoreFactories* factories)
        : m_toGrey(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                       ImplNames::DEFAULT))
    {
        m_toGrey->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, false));
    }

    void Process(boost::intrusive_ptr<IDataVideo>& frame, const boost::intrusive_ptr<const IDataVideo>& guide) override
    {
        if (m_settings.GetDepth() != -1)
            ThrowGuidedFilterError("The guided filter keeps the frame's depth only (depth -1)");
        if (!guide)
            ThrowGuidedFilterError("The guided filter needs a guide");
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const Conf::FrameInfo guideInfo = guide->GetFrameInfo();
        if (info.width != guideInfo.width || info.height != guideInfo.height)
            ThrowGuidedFilterError("The guided filter needs a guide of the frame's size");
        const PixFmtDescription* description = PixFmtDescription::Find(frame->GetPixFmt());
        if (description == nullptr || description->GetPlanesCount() != 1)
            ThrowGuidedFilterError("The guided filter works on packed frames");

        boost::intrusive_ptr<IDataVideo> grey = guide->Copy(IDataVideo::COPY_MODE_SHARED);
        if (grey->GetPixFmt() != PIX_FMT_GRAY8)
            m_toGrey->Process(grey);
        const Details::PlaneTemplate<1> guidePlane = static_cast<const IDataVideo&>(*grey).GetReadOnlyPlane(0);
        cv::Mat guideFloat;
        cv::Mat(int(info.height), int(info.width), CV_8UC1, const_cast<uint8_t*>(guidePlane.GetData()),
                size_t(guidePlane.GetPitch()))
            .convertTo(guideFloat, CV_32F, 1.0 / 255.0);

        const int radius = std::max(0, m_settings.GetRadius());
        const cv::Size box(2 * radius + 1, 2 * radius + 1);
        const auto mean = [&box](const cv::Mat& m) {
            cv::Mat out;
            cv::boxFilter(m, out, CV_32F, box, cv::Point(-1, -1), true, cv::BORDER_REFLECT);
            return out;
        };
        const double epsilon = m_settings.GetEpsilon();
        const cv::Mat meanGuide = mean(guideFloat);
        const cv::Mat varianceGuide = mean(guideFloat.mul(guideFloat)) - meanGuide.mul(meanGuide);

        boost::intrusive_ptr<IDataVideo> result = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const Details::PlaneTemplate<0> plane = result->GetWritablePlane(0);
        const int channels = int(description->GetPlanWidthSize(1, 0));
        cv::Mat pixels(int(info.height), int(info.width), CV_8UC(channels), plane.GetData(), size_t(plane.GetPitch()));
        std::vector<cv::Mat> split;
        cv::split(pixels, split);
        for (cv::Mat& channel : split) {
            cv::Mat input;
            channel.convertTo(input, CV_32F, 1.0 / 255.0);
            const cv::Mat meanInput = mean(input);
            const cv::Mat covariance = mean(guideFloat.mul(input)) - meanGuide.mul(meanInput);
            const cv::Mat a = covariance / (varianceGuide + epsilon);
            const cv::Mat b = meanInput - a.mul(meanGuide);
            const cv::Mat output = mean(a).mul(guideFloat) + mean(b);
            output.convertTo(channel, CV_8U, 255.0);
        }
        cv::merge(split, pixels);
        result->SetTime(frame->GetTime());
        result->SetDuration(frame->GetDuration());
        frame = result;
        CountFrame();
    }

private:
    ~GuidedFilterEffect() override = default;

    boost::intrusive_ptr<IOneInputEffectVideo> m_toGrey;
};

} // namespace

boost::intrusive_ptr<ITwoInputEffectVideo> CreateGuidedFilterEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<ITwoInputEffectVideo>(new GuidedFilterEffect(factories));
}

} // namespace Orvane::Proc
