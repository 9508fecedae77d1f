#include "PlatformModules/EffectsGlimmoraOpenCV/FloodFillEffect.h"

#include "MediaKinds/DataVideoFF.h"
#include "PlatformModules/EffectsGlimmoraOpenCV/MaskEffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"

#include <opencv2/imgproc.hpp>

namespace Orvane::Proc {

namespace {

class FloodFillEffect final : public MaskEffectBase<SettingsEffectFloodFill>
{
public:
    explicit FloodFillEffect(const ICoreFactories* factories) : MaskEffectBase<SettingsEffectFloodFill>(factories) {}

private:
    ~FloodFillEffect() override = default;

    void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const int x = m_settings.GetX();
        const int y = m_settings.GetY();
        const bool inside =
            x >= 0 && y >= 0 && static_cast<uint32_t>(x) < info.width && static_cast<uint32_t>(y) < info.height;
        const int connectivity = m_settings.GetConnectivity() == SettingsEffectFloodFill::Connectivity8 ? 8 : 4;
        const cv::Scalar lower = cv::Scalar::all(m_settings.GetDiffLower());
        const cv::Scalar upper = cv::Scalar::all(m_settings.GetDiffUpper());
        if (!m_settings.GetMaskOnly()) {
            if (!inside)
                return;
            WithPicture(frame, [&](cv::Mat& picture, PixFmt format) {
                cv::floodFill(picture, cv::Point(x, y), PixelOf(m_settings.GetColor(), format), nullptr, lower, upper,
                              connectivity);
            });
            return;
        }

        // OpenCV's fill mask has a border of one pixel round the picture.
        cv::Mat region(static_cast<int>(info.height) + 2, static_cast<int>(info.width) + 2, CV_8UC1, cv::Scalar(0));
        if (inside) {
            boost::intrusive_ptr<IDataVideo> source = frame;
            WithPicture(source, [&](cv::Mat& picture, PixFmt /*format*/) {
                cv::floodFill(picture, region, cv::Point(x, y), cv::Scalar(), nullptr, lower, upper,
                              connectivity | cv::FLOODFILL_MASK_ONLY | (255 << 8));
            });
        }
        boost::intrusive_ptr<IDataVideo> mask = DataVideoFF::Create(PIX_FMT_GRAY8, info);
        const Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
        cv::Mat target(static_cast<int>(info.height), static_cast<int>(info.width), CV_8UC1, plane.GetData(),
                       static_cast<size_t>(plane.GetPitch()));
        region(cv::Rect(1, 1, static_cast<int>(info.width), static_cast<int>(info.height))).copyTo(target);
        mask->SetTime(frame->GetTime());
        mask->SetDuration(frame->GetDuration());
        frame = mask;
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateFloodFillEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new FloodFillEffect(factories));
}

} // namespace Orvane::Proc
