#include "PlatformModules/EffectsGlimmoraOpenCV/MorphologyEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/ToneEffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Orvane::Proc {

namespace {

int Shape(SettingsEffectMorphology::Kernel kernel)
{
    switch (kernel) {
    case SettingsEffectMorphology::Cross:
        return cv::MORPH_CROSS;
    case SettingsEffectMorphology::Ellipse:
        return cv::MORPH_ELLIPSE;
    case SettingsEffectMorphology::Rectangle:
    default:
        return cv::MORPH_RECT;
    }
}

class MorphologyEffect final : public ToneEffectBase<SettingsEffectMorphology>
{
public:
    explicit MorphologyEffect(const ICoreFactories* factories) : ToneEffectBase<SettingsEffectMorphology>(factories) {}

private:
    ~MorphologyEffect() override = default;

    std::vector<PixFmt> WorkingFormats() const override { return PackedWorkingFormats(); }

    boost::intrusive_ptr<IDataVideo> ProcessWorking(const boost::intrusive_ptr<const IDataVideo>& frame) override
    {
        boost::intrusive_ptr<IDataVideo> result = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const Details::PlaneTemplate<0> plane = result->GetWritablePlane(0);
        const int channels = static_cast<int>(PixFmtDescription::Find(frame->GetPixFmt())->GetPlanWidthSize(1, 0));
        cv::Mat picture(static_cast<int>(plane.GetHeight()), static_cast<int>(plane.GetWidth()) / channels,
                        CV_8UC(channels), plane.GetData(), static_cast<size_t>(plane.GetPitch()));
        const int size = std::max(1, m_settings.GetKernelSize());
        const cv::Mat kernel = cv::getStructuringElement(Shape(m_settings.GetKernel()), cv::Size(size, size));
        // The second half of an opening or closing uses the kernel turned
        // half a turn: with an even size the anchor lies off the middle, and
        // the shapes would otherwise come back moved by a pixel.
        const cv::Point anchor(size / 2, size / 2);
        const cv::Point turned(size - 1 - size / 2, size - 1 - size / 2);
        cv::Mat turnedKernel;
        cv::flip(kernel, turnedKernel, -1);
        const int iterations = m_settings.GetIterations();
        switch (m_settings.GetOperation()) {
        case SettingsEffectMorphology::Erode:
            cv::erode(picture, picture, kernel, anchor, iterations);
            break;
        case SettingsEffectMorphology::Dilate:
            cv::dilate(picture, picture, kernel, anchor, iterations);
            break;
        case SettingsEffectMorphology::Open:
            cv::erode(picture, picture, kernel, anchor, iterations);
            cv::dilate(picture, picture, turnedKernel, turned, iterations);
            break;
        case SettingsEffectMorphology::Close:
        default:
            cv::dilate(picture, picture, kernel, anchor, iterations);
            cv::erode(picture, picture, turnedKernel, turned, iterations);
            break;
        }
        return result;
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateMorphologyEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new MorphologyEffect(factories));
}

} // namespace Orvane::Proc
