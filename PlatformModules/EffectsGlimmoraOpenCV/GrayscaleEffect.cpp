#include "PlatformModules/EffectsGlimmoraOpenCV/GrayscaleEffect.h"

#include "ConfBridge/PixFmtDescription.h"
#include "MediaKinds/DataVideoFF.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/ToneEffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectGrayscale.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Orvane::Proc {

namespace {

class GrayscaleEffect final : public ToneEffectBase<SettingsEffectGrayscale>
{
public:
    explicit GrayscaleEffect(const ICoreFactories* factories) : ToneEffectBase<SettingsEffectGrayscale>(factories) {}

private:
    ~GrayscaleEffect() override = default;

    std::vector<PixFmt> WorkingFormats() const override { return {PIX_FMT_BGR24, PIX_FMT_BGRA, PIX_FMT_GRAY8}; }

    bool IsConvertBack() const override { return false; }

    boost::intrusive_ptr<IDataVideo> ProcessWorking(const boost::intrusive_ptr<const IDataVideo>& frame) override
    {
        if (frame->GetPixFmt() == PIX_FMT_GRAY8)
            return frame->Copy(IDataVideo::COPY_MODE_DEEP);
        boost::intrusive_ptr<IDataVideo> grey = DataVideoFF::Create(PIX_FMT_GRAY8, frame->GetFrameInfo());
        const Details::PlaneTemplate<1> in = frame->GetReadOnlyPlane(0);
        const Details::PlaneTemplate<0> out = grey->GetWritablePlane(0);
        const uint32_t pixelSize = PixFmtDescription::Find(frame->GetPixFmt())->GetPlanWidthSize(1, 0);
        const SettingsEffectGrayscale::Method method = m_settings.GetMethod();
        if (method != SettingsEffectGrayscale::Average && method != SettingsEffectGrayscale::Lightness) {
            const cv::Mat source(static_cast<int>(in.GetHeight()), static_cast<int>(out.GetWidth()),
                                 pixelSize == 4 ? CV_8UC4 : CV_8UC3, const_cast<uint8_t*>(in.GetData()),
                                 static_cast<size_t>(in.GetPitch()));
            cv::Mat target(static_cast<int>(out.GetHeight()), static_cast<int>(out.GetWidth()), CV_8UC1, out.GetData(),
                           static_cast<size_t>(out.GetPitch()));
            cv::cvtColor(source, target, pixelSize == 4 ? cv::COLOR_BGRA2GRAY : cv::COLOR_BGR2GRAY);
            return grey;
        }
        for (uint32_t y = 0; y < out.GetHeight(); ++y) {
            const uint8_t* p = in.GetOffsetPtr(0, y);
            uint8_t* row = out.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < out.GetWidth(); ++x, p += pixelSize) {
                if (method == SettingsEffectGrayscale::Average)
                    row[x] = static_cast<uint8_t>((p[0] + p[1] + p[2]) / 3);
                else
                    row[x] = static_cast<uint8_t>((std::max({p[0], p[1], p[2]}) + std::min({p[0], p[1], p[2]})) / 2);
            }
        }
        return grey;
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateGrayscaleEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new GrayscaleEffect(factories));
}

} // namespace Orvane::Proc
