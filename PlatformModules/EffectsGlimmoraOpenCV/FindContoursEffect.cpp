#include "PlatformModules/EffectsGlimmoraOpenCV/FindContoursEffect.h"

#include "PlatformModules/EffectsGlimmoraOpenCV/MaskEffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectFindContours.h"

#include <opencv2/imgproc.hpp>

namespace Orvane::Proc {

namespace {

class FindContoursEffect final : public MaskEffectBase<SettingsEffectFindContours>
{
public:
    explicit FindContoursEffect(const ICoreFactories* factories) : MaskEffectBase<SettingsEffectFindContours>(factories)
    {
    }

private:
    ~FindContoursEffect() override = default;

    void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (frame->GetPixFmt() != PIX_FMT_GRAY8)
            ThrowEffectError("Contours are found in one-byte masks only");
        const int approx = static_cast<int>(m_settings.GetApprox());
        if (approx < cv::CHAIN_APPROX_NONE || approx > cv::CHAIN_APPROX_TC89_KCOS)
            ThrowEffectError("Unknown contour approximation");

        // One look-up per byte instead of a search through the values.
        cv::Mat selected(1, 256, CV_8UC1, cv::Scalar(0));
        for (uint8_t value : m_settings.GetValues())
            selected.at<uint8_t>(value) = 255;
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const Details::PlaneTemplate<1> plane = frame->GetReadOnlyPlane(0);
        const cv::Mat mask(static_cast<int>(info.height), static_cast<int>(info.width), CV_8UC1,
                           const_cast<uint8_t*>(plane.GetData()), static_cast<size_t>(plane.GetPitch()));
        cv::Mat binary;
        cv::LUT(mask, selected, binary);

        std::vector<std::vector<cv::Point>> found;
        std::vector<cv::Vec4i> nesting;
        // Two levels (outlines and their holes) give the nesting that callers
        // use; a plain list is enough without it.
        const int mode = m_settings.GetNeedHierarchy() ? cv::RETR_CCOMP : cv::RETR_LIST;
        cv::findContours(binary, found, nesting, mode, approx);

        SettingsEffectFindContours::Contours contours;
        contours.reserve(found.size());
        for (const std::vector<cv::Point>& outline : found) {
            SettingsEffectFindContours::Contour contour;
            contour.reserve(outline.size());
            for (const cv::Point& point : outline)
                contour.emplace_back(point.x, point.y);
            contours.push_back(std::move(contour));
        }
        m_settings.SetContours(contours);
        SettingsEffectFindContours::Hierarchy hierarchy;
        if (m_settings.GetNeedHierarchy()) {
            hierarchy.reserve(nesting.size());
            for (const cv::Vec4i& item : nesting)
                hierarchy.push_back(SettingsEffectFindContours::HierarchyItem{{item[0], item[1], item[2], item[3]}});
        }
        m_settings.SetHierarchy(hierarchy);
    }
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateFindContoursEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new FindContoursEffect(factories));
}

} // namespace Orvane::Proc
