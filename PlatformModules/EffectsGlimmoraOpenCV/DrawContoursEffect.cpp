#include "PlatformModules/EffectsGlimmoraOpenCV/DrawContoursEffect.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/MaskEffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace Orvane::Proc {

namespace {

int LineType(SettingsEffectDrawContours::LineType type)
{
    switch (type) {
    case SettingsEffectDrawContours::Line2:
        return cv::LINE_4;
    case SettingsEffectDrawContours::Line3:
        return cv::LINE_AA;
    case SettingsEffectDrawContours::Line1:
    default:
        return cv::LINE_8;
    }
}

class DrawContoursEffect final : public MaskEffectBase<SettingsEffectDrawContours>
{
public:
    explicit DrawContoursEffect(const ICoreFactories* factories) : MaskEffectBase<SettingsEffectDrawContours>(factories)
    {
    }

private:
    ~DrawContoursEffect() override = default;

    void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const SettingsEffectDrawContours::Contours& contours = m_settings.GetContours();
        const int index = m_settings.GetContourIndex();
        if (index >= 0 && static_cast<size_t>(index) >= contours.size())
            ThrowEffectError("Contour index out of range");
        // OpenCV rejects an empty outline; it has nothing to draw anyway.
        std::vector<std::vector<cv::Point>> outlines;
        for (size_t i = 0; i < contours.size(); ++i) {
            if (index >= 0 && static_cast<size_t>(index) != i)
                continue;
            if (contours[i].empty())
                continue;
            std::vector<cv::Point> outline;
            outline.reserve(contours[i].size());
            for (const Geometry::Point<int>& point : contours[i])
                outline.emplace_back(point.x, point.y);
            outlines.push_back(std::move(outline));
        }
        if (outlines.empty())
            return;
        const int thickness = m_settings.GetThickness() < 0 ? cv::FILLED : std::max(1, m_settings.GetThickness());
        const cv::Point offset(m_settings.GetOffsetX(), m_settings.GetOffsetY());
        const int lineType = LineType(m_settings.GetLineType());
        WithPicture(frame, [&](cv::Mat& picture, PixFmt format) {
            const cv::Scalar color = PixelOf(m_settings.GetColor(), format);
            cv::drawContours(picture, outlines, -1, color, thickness, lineType, cv::noArray(), INT_MAX, offset);
            // OpenCV fills polygons without antialiasing; a smooth filled
            // outline gets its edge drawn antialiased over the fill.
            if (thickness == cv::FILLED && lineType == cv::LINE_AA)
                cv::drawContours(picture, outlines, -1, color, 1, cv::LINE_AA, cv::noArray(), INT_MAX, offset);
        });
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateDrawContoursEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DrawContoursEffect(factories));
}

} // namespace Orvane::Proc
