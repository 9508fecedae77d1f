#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/LassoInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreUtil/Details/CoreTables.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"

#include <boost/rational.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace Orvane::PhotoCore::CoreUtil {

namespace {

boost::intrusive_ptr<Proc::IOneInputEffectVideo> CreateEffect(const Proc::ICoreFactories* factories,
                                                              const std::string& classId)
{
    return factories->GetEffectFactory()->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
}

Proc::SettingsEffectDrawContours::LineType LineType(bool smooth)
{
    return static_cast<Proc::SettingsEffectDrawContours::LineType>(smooth * 2 + 1);
}

/// Twice the contour's signed area with y pointing down: 0 or more for an
/// outline, below 0 for a hole. Summed in 64 bits: the outline of a large
/// mask overflows 32, and the sign would say hole.
int64_t Orientation(const std::vector<Proc::Geometry::Point<int>>& contour)
{
    int64_t sum = 0;
    for (size_t i = 0; i < contour.size(); ++i) {
        const Proc::Geometry::Point<int>& a = contour[i];
        const Proc::Geometry::Point<int>& b = contour[(i + 1) % contour.size()];
        sum += (int64_t(a.y) + b.y) * (int64_t(b.x) - a.x);
    }
    return sum;
}

} // namespace

void ResizeFrameToSizeLimit(const Proc::ICoreFactories* factories, boost::intrusive_ptr<Proc::IDataVideo>& frame,
                            const BackgroundSettings::SizeLimit& limit, Core::PerformanceTimer* timer)
{
    if (!limit.enabled)
        return;
    const Conf::FrameInfo info = frame->GetFrameInfo();
    const uint64_t w = info.width;
    const uint64_t h = info.height;
    const uint64_t limitW = limit.width;
    const uint64_t limitH = limit.height;
    // An empty frame has no proportions to keep.
    if (w == 0 || h == 0)
        return;
    if (w == limitW || h == limitH) {
        typedef boost::rational<int64_t> Ratio;
        if (Ratio(int64_t(w), int64_t(h)) == Ratio(int64_t(limitW), int64_t(limitH)))
            return;
    }
    // Products of 32-bit sides need 64 bits; the resizer refuses a result too
    // large for a frame.
    Conf::FrameInfo target = info;
    if (limitW * h > limitH * w) {
        target.width = static_cast<uint32_t>(limitW);
        target.height = static_cast<uint32_t>(std::min<uint64_t>(limitW * h / w, UINT32_MAX));
    } else {
        target.width = static_cast<uint32_t>(std::min<uint64_t>(limitH * w / h, UINT32_MAX));
        target.height = static_cast<uint32_t>(limitH);
    }

    Proc::SettingsResizer settings;
    settings.oddWidthAllowed = true;
    settings.oddHeightAllowed = true;
    settings.resizeMethod = Proc::SettingsResizer::RESIZE_METHOD_BILINEAR;
    settings.SetCustomMode(Proc::SettingsResizer::CUSTOM_MODE_STRETCH, target);
    const auto start = std::chrono::steady_clock::now();
    RunEffectWithSettings(factories, settings, frame, timer);
    if (timer)
        timer->Add(Proc::SettingsResizer::CLASS_ID,
                   std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
}

void WidenBoxByNonZero(const boost::intrusive_ptr<const Proc::IDataVideo>& frame, Proc::CropInfo& box)
{
    const Proc::Details::PlaneTemplate<1> plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
        const uint8_t* row = plane.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < plane.GetWidth(); ++x)
            if (row[x] != 0)
                box.Apart(x, y);
    }
}

boost::intrusive_ptr<Proc::IDataVideo> CreateColorFrame(const Proc::ICoreFactories* factories, const Proc::Color& color,
                                                        PixFmt format, Conf::FrameInfo info)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame = factories->GetDataVideoFFFactory()->Create(format, info);
    frame->Fill(color);
    return frame;
}

void PaintContours(const Proc::ICoreFactories* factories, const Contours& contours,
                   boost::intrusive_ptr<Proc::IDataVideo>& frame, const std::vector<Proc::Color>& colors, bool smooth)
{
    const std::vector<Proc::Color>& palette = colors.empty() ? GetDefaultContourColors() : colors;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> drawer =
        CreateEffect(factories, Proc::SettingsEffectDrawContours::CLASS_ID);
    std::vector<std::pair<int64_t, const Contours::value_type*>> ordered;
    ordered.reserve(contours.size());
    for (const Contours::value_type& contour : contours)
        ordered.emplace_back(Orientation(contour), &contour);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [orientation, contour] : ordered) {
        const Proc::Color& color = palette[(orientation < 0 ? 1u : 0u) % palette.size()];
        Proc::SettingsEffectDrawContours settings(*contour, color);
        settings.SetLineType(LineType(smooth));
        drawer->SetSettings(settings);
        drawer->Process(frame);
    }
}

void PaintContours(const Proc::ICoreFactories* factories, const Contours& contours,
                   boost::intrusive_ptr<Proc::IDataVideo>& frame, const Proc::Color& color, bool smooth)
{
    PaintContours(factories, contours, frame, std::vector<Proc::Color>{color}, smooth);
}

void PaintContours(const Proc::ICoreFactories* factories, const Contours& contours,
                   boost::intrusive_ptr<Proc::IDataVideo>& frame, bool smooth)
{
    PaintContours(factories, contours, frame, GetDefaultContourColors(), smooth);
}

void PaintLasso(const Proc::ICoreFactories* factories, const ShapeInfo& lasso,
                boost::intrusive_ptr<Proc::IDataVideo>& frame, Proc::CropInfo& crop, bool smooth)
{
    const LassoInfo& info = lasso.GetImpl().ToLassoInfo();
    const std::vector<LassoInfoDetails::Lasso>& parts = info.renderingSettings.LassoItems;
    if (!parts.empty() && parts.front().LassoIsMinus) {
        frame->Fill(Proc::Color::White(0));
        const Conf::FrameInfo size = frame->GetFrameInfo();
        crop = Proc::CropInfo(0, size.width, 0, size.height);
    } else {
        frame->Fill(Proc::Color::Black(0));
        crop = Proc::CropInfo(UINT32_MAX, 0, UINT32_MAX, 0);
    }
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> drawer =
        CreateEffect(factories, Proc::SettingsEffectDrawContours::CLASS_ID);
    for (const LassoInfoDetails::Lasso& part : parts) {
        if (part.Points.empty())
            continue;
        std::vector<Proc::Geometry::Point<int>> points;
        points.reserve(part.Points.size());
        for (const LassoInfoDetails::Point& point : part.Points) {
            crop.Apart(static_cast<uint32_t>(point.PositionX), static_cast<uint32_t>(point.PositionY));
            points.emplace_back(point.PositionX, point.PositionY);
        }
        Proc::SettingsEffectDrawContours settings(points,
                                                  part.LassoIsMinus ? Proc::Color::Black(0) : Proc::Color::White(0));
        settings.SetLineType(LineType(smooth));
        drawer->SetSettings(settings);
        drawer->Process(frame);
    }
}

} // namespace Orvane::PhotoCore::CoreUtil
