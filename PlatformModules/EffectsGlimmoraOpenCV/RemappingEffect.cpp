#include "PlatformModules/EffectsGlimmoraOpenCV/RemappingEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/ToneEffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectRemapping.h"

#include <opencv2/imgproc.hpp>

namespace Orvane::Proc {

namespace {

class RemappingEffect final : public ToneEffectBase<SettingsEffectRemapping>
{
public:
    explicit RemappingEffect(const ICoreFactories* factories) : ToneEffectBase<SettingsEffectRemapping>(factories) {}

private:
    ~RemappingEffect() override = default;

    std::vector<PixFmt> WorkingFormats() const override { return PackedWorkingFormats(); }

    boost::intrusive_ptr<IDataVideo> ProcessWorking(const boost::intrusive_ptr<const IDataVideo>& frame) override
    {
        boost::intrusive_ptr<IDataVideo> result = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const SettingsEffectRemapping::Function& function = m_settings.GetFunction();
        if (!function)
            return result;
        const Details::PlaneTemplate<1> in = frame->GetReadOnlyPlane(0);
        const Details::PlaneTemplate<0> out = result->GetWritablePlane(0);
        const int channels = static_cast<int>(PixFmtDescription::Find(frame->GetPixFmt())->GetPlanWidthSize(1, 0));
        const int rows = static_cast<int>(in.GetHeight());
        const int columns = static_cast<int>(in.GetWidth()) / channels;
        const cv::Mat source(rows, columns, CV_8UC(channels), const_cast<uint8_t*>(in.GetData()),
                             static_cast<size_t>(in.GetPitch()));
        cv::Mat target(rows, columns, CV_8UC(channels), out.GetData(), static_cast<size_t>(out.GetPitch()));
        cv::Mat mapX(rows, columns, CV_32FC1);
        cv::Mat mapY(rows, columns, CV_32FC1);
        for (int y = 0; y < rows; ++y) {
            float* xs = mapX.ptr<float>(y);
            float* ys = mapY.ptr<float>(y);
            for (int x = 0; x < columns; ++x) {
                const std::pair<float, float> position = function(x, y);
                xs[x] = position.first;
                ys[x] = position.second;
            }
        }
        cv::remap(source, target, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        return result;
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateRemappingEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new RemappingEffect(factories));
}

} // namespace Orvane::Proc
