#include "PlatformModules/EffectsGlimmoraOpenCV/DrawShapeEffect.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/MaskEffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectDrawShape.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Orvane::Proc {

namespace {

class DrawShapeEffect final : public MaskEffectBase<SettingsEffectDrawShape>
{
public:
    explicit DrawShapeEffect(const ICoreFactories* factories) : MaskEffectBase<SettingsEffectDrawShape>(factories) {}

private:
    ~DrawShapeEffect() override = default;

    void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        // A negative axis has no picture; OpenCV would refuse it.
        if (m_settings.GetWidth() < 0 || m_settings.GetHeight() < 0)
            return;
        const bool filled = m_settings.GetType() == SettingsEffectDrawShape::Ellipse;
        if (!filled && m_settings.GetThickness() <= 0)
            return;
        const cv::Point center(m_settings.GetCenterPoint().x, m_settings.GetCenterPoint().y);
        const cv::Size axes(m_settings.GetWidth(), m_settings.GetHeight());
        const int thickness = filled ? cv::FILLED : m_settings.GetThickness();
        WithPicture(frame, [&](cv::Mat& picture, PixFmt format) {
            // Filled, OpenCV closes the arc over the centre: an elliptic sector.
            cv::ellipse(picture, center, axes, m_settings.GetAngle(), m_settings.GetStartAngle(),
                        m_settings.GetEndAngle(), PixelOf(m_settings.GetColor(), format), thickness, cv::LINE_8);
        });
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateDrawShapeEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DrawShapeEffect(factories));
}

} // namespace Orvane::Proc
