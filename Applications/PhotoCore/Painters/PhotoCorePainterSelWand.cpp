#include "Applications/PhotoCore/Painters/PhotoCorePainterSelWand.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/CoreSettings/CreateBlenderForPainter.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelWand.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/Details/PainterSettingsAs.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Settings/Mask/SettingsEffectFindContours.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/PlaneTemplate.h"

#include <algorithm>
#include <typeinfo>

namespace Orvane::PhotoCore::Painters {

namespace {

boost::intrusive_ptr<Blender::IBlender> WandBlender(const IPhotoCorePainter::Initializer& init)
{
    return CreateBlenderForPainter(*Details::PainterSettingsAs<SettingsPainterSelWand>(init), **init.blendersFactory);
}

/// The contour code the wand asks for when it looks for holes.
constexpr int32_t WAND_HOLE_APPROXIMATION = 3;

} // namespace

PhotoCorePainterSelWand::PhotoCorePainterSelWand(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(initializer, WandBlender(initializer), false),
      m_wandSettings(Details::PainterSettingsAs<SettingsPainterSelWand>(initializer)),
      m_holeSize(m_wandSettings->GetHoleSize()),
      m_floodFill(m_factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectFloodFill::CLASS_ID,
                                                                        Proc::ImplNames::DEFAULT)),
      m_morphology(m_factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectMorphology::CLASS_ID,
                                                                         Proc::ImplNames::DEFAULT)),
      m_morphologySettings(Proc::SettingsEffectMorphology::None, 1, Proc::SettingsEffectMorphology::Rectangle, 2),
      m_sensitivity(m_wandSettings->GetSensitivity())
{
    m_fillTemplate.SetColor(Proc::Color::White(0));
    m_fillTemplate.SetMaskOnly(true);
    m_fillTemplate.SetConnectivity(m_wandSettings->GetConnectivity());
    m_morphologySettings = m_wandSettings->GetMorphologySettings();
}

PhotoCorePainterSelWand::~PhotoCorePainterSelWand() = default;

int PhotoCorePainterSelWand::ToleranceOf(int sensitivity)
{
    return sensitivity <= 50 ? sensitivity : (sensitivity - 50) * 205 / 50 + 50;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterSelWand::FillFrom(int x, int y) const
{
    Proc::SettingsEffectFloodFill fill(m_fillTemplate);
    const int tolerance = ToleranceOf(m_sensitivity);
    fill.SetDiffLower(tolerance);
    fill.SetDiffUpper(tolerance);
    fill.SetX(x);
    fill.SetY(y);
    m_floodFill->SetSettings(fill);
    // The fill compares colours only, and the framework's fill takes no
    // alpha channel: images with alpha are filled on a colour copy, made once.
    if (!m_fillSource) {
        m_fillSource = m_currentFrame->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
        if (ExtractAlpha(m_currentFrame))
            RunEffectWithSettings(m_factories, Proc::SettingsColorspaceConverter(PIX_FMT_BGR24, false), m_fillSource,
                                  nullptr);
    }
    boost::intrusive_ptr<Proc::IDataVideo> found = m_fillSource->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    m_floodFill->Process(found);
    if (!m_morphologySettings.IsEmpty()) {
        m_morphology->SetSettings(m_morphologySettings);
        m_morphology->Process(found);
    }
    // A fill leaves single pixels of noise out of its area; closing takes
    // them in so that the selection has no pinholes.
    m_morphology->SetSettings(Proc::SettingsEffectMorphology(Proc::SettingsEffectMorphology::Close, 1,
                                                             Proc::SettingsEffectMorphology::Rectangle, 2));
    m_morphology->Process(found);
    return found;
}

IPhotoCorePainter::PaintPatch PhotoCorePainterSelWand::PaintXY(int x, int y)
{
    const PaintPatch none{nullptr, Proc::CropInfo(0, 0, 0, 0)};
    m_lastX = x;
    m_lastY = y;
    const boost::intrusive_ptr<Proc::IDataVideo> stamp = (*m_brush)->GetStamp();
    const uint8_t v = static_cast<uint8_t>((*m_brush)->GetIndex());
    const Conf::FrameInfo maskInfo = m_mask->GetFrameInfo();
    const int64_t maskWidth = maskInfo.width;
    const int64_t maskHeight = maskInfo.height;
    const Conf::FrameInfo stampInfo = stamp->GetFrameInfo();
    const int64_t e = stampInfo.width / 2;

    const int64_t left = std::max<int64_t>(0, int64_t(x) - e);
    const int64_t top = std::max<int64_t>(0, int64_t(y) - e);
    int64_t width = 1;
    int64_t height = 1;
    if (e >= 1) {
        width = std::min(maskWidth, int64_t(x) + e) - left;
        height = std::min(maskHeight, int64_t(y) + e) - top;
    }
    // A point beyond the image has no region, whatever the stamp's size.
    if (width < 1 || height < 1 || left >= maskWidth || top >= maskHeight)
        return none;
    const int64_t stampX = std::max<int64_t>(0, e - x);
    const int64_t stampY = std::max<int64_t>(0, e - y);
    width = std::min(width, int64_t(stampInfo.width) - stampX);
    height = std::min(height, int64_t(stampInfo.height) - stampY);
    if (width < 1 || height < 1)
        return none;

    Proc::CropInfo step = EmptyMaskRect();
    bool changed = false;
    const boost::intrusive_ptr<const Proc::IDataVideo> stampFrame = stamp;
    const Proc::Details::PlaneTemplate<1> stampPlane = stampFrame->GetReadOnlyPlane(0);
    const Proc::Details::PlaneTemplate<0> maskPlane = m_mask->GetWritablePlane(0);
    const auto stampAt = [&](int64_t rx, int64_t ry) {
        return *stampPlane.GetOffsetPtr(uint32_t(stampX + rx), uint32_t(stampY + ry));
    };
    const auto maskAt = [&](int64_t rx, int64_t ry) -> uint8_t& {
        return *maskPlane.GetOffsetPtr(uint32_t(left + rx), uint32_t(top + ry));
    };

    const boost::intrusive_ptr<Proc::IDataVideo> alpha = ExtractAlpha(m_currentFrame);
    Proc::Details::PlaneTemplate<1> alphaPlane;
    if (alpha)
        alphaPlane = static_cast<const Proc::IDataVideo&>(*alpha).GetReadOnlyPlane(0);
    const auto opaque = [&](int64_t px, int64_t py) {
        return !alpha || *alphaPlane.GetOffsetPtr(uint32_t(px), uint32_t(py)) != 0;
    };

    // The stamp's inside is selected directly, so that only its rim seeds
    // fills. Only the image's edge cuts the stamp without making a rim there:
    // a stamp that ended at its own border would otherwise be all inside and
    // seed nothing (a one-pixel wand would never fill). The inside's bytes
    // count as changed, since no fill may reach them to record them.
    const auto equalOrOutside = [&](int64_t rx, int64_t ry) {
        const int64_t px = left + rx;
        const int64_t py = top + ry;
        if (px < 0 || py < 0 || px >= maskWidth || py >= maskHeight)
            return true;
        const int64_t sx = stampX + rx;
        const int64_t sy = stampY + ry;
        if (sx < 0 || sy < 0 || sx >= int64_t(stampInfo.width) || sy >= int64_t(stampInfo.height))
            return false;
        return *stampPlane.GetOffsetPtr(uint32_t(sx), uint32_t(sy)) == v;
    };
    for (int64_t ry = 0; ry < height; ++ry)
        for (int64_t rx = 0; rx < width; ++rx) {
            uint8_t& byte = maskAt(rx, ry);
            if (byte < v && stampAt(rx, ry) == v && equalOrOutside(rx - 1, ry) && equalOrOutside(rx + 1, ry)
                && equalOrOutside(rx, ry - 1) && equalOrOutside(rx, ry + 1)) {
                byte = v;
                step.Apart(uint32_t(left + rx), uint32_t(top + ry));
                changed = true;
            }
        }

    for (int64_t ry = 0; ry < height; ++ry)
        for (int64_t rx = 0; rx < width; ++rx) {
            const int64_t px = left + rx;
            const int64_t py = top + ry;
            if (stampAt(rx, ry) != v || maskAt(rx, ry) >= v || !opaque(px, py))
                continue;
            m_lastX = int(px);
            m_lastY = int(py);
            const boost::intrusive_ptr<const Proc::IDataVideo> found = FillFrom(int(px), int(py));
            const Proc::Details::PlaneTemplate<1> area = found->GetReadOnlyPlane(0);
            for (uint32_t fy = 0; fy < maskInfo.height; ++fy) {
                const uint8_t* inside = area.GetOffsetPtr(0, fy);
                uint8_t* row = maskPlane.GetOffsetPtr(0, fy);
                uint32_t first = UINT32_MAX;
                uint32_t last = 0;
                for (uint32_t fx = 0; fx < maskInfo.width; ++fx)
                    if (inside[fx] != 0 && row[fx] < v && opaque(fx, fy)) {
                        row[fx] = v;
                        first = std::min(first, fx);
                        last = fx;
                    }
                if (first != UINT32_MAX) {
                    step.Apart(first, fy);
                    step.Apart(last, fy);
                    changed = true;
                }
            }
        }

    CountPainted();
    if (!changed)
        return none;
    m_changed = true;
    m_dirty.Align(step);
    return ComposePatch(step, true);
}

Proc::CropInfo PhotoCorePainterSelWand::FillHoles(const boost::intrusive_ptr<Proc::IDataVideo>& mask) const
{
    const uint8_t v = static_cast<uint8_t>((*m_brush)->GetIndex());
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> finder =
        m_factories->GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectFindContours::CLASS_ID,
                                                              Proc::ImplNames::DEFAULT);
    finder->SetSettings(Proc::SettingsEffectFindContours(
        {v}, static_cast<Proc::SettingsEffectFindContours::Approx>(WAND_HOLE_APPROXIMATION)));
    boost::intrusive_ptr<Proc::IDataVideo> view = mask->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    finder->Process(view);
    const auto& contours =
        dynamic_cast<const Proc::SettingsEffectFindContours&>(finder->GetSettingsBase()).GetContours();

    const Conf::FrameInfo info = mask->GetFrameInfo();
    const Proc::Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
    Proc::CropInfo filled(UINT32_MAX, 0, UINT32_MAX, 0);
    for (const auto& contour : contours) {
        Proc::CropInfo box(UINT32_MAX, 0, UINT32_MAX, 0);
        for (const auto& point : contour)
            if (point.x >= 0 && point.y >= 0)
                box.Apart(uint32_t(point.x), uint32_t(point.y));
        if (box.IsEmpty())
            continue;
        const int64_t boxWidth = int64_t(box.right) - box.left;
        const int64_t boxHeight = int64_t(box.bottom) - box.top;
        if (m_holeSize < boxWidth && m_holeSize < boxHeight)
            continue;
        const uint32_t x0 = box.left > 0 ? box.left - 1 : 0;
        const uint32_t y0 = box.top > 0 ? box.top - 1 : 0;
        const uint32_t x1 = std::min<uint32_t>(info.width, box.right + 1);
        const uint32_t y1 = std::min<uint32_t>(info.height, box.bottom + 1);
        for (uint32_t y = y0; y < y1; ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = x0; x < x1; ++x)
                if (row[x] == 0) {
                    row[x] = v;
                    filled.Apart(x, y);
                }
        }
    }
    return filled;
}

void PhotoCorePainterSelWand::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    if (RestrictSelectionToOpaque(true))
        return;
    // A hole of an earlier selection may lie outside what the stroke
    // changed; the record's rectangle must hold it too.
    if (m_holeSize != 0)
        m_dirty.Align(FillHoles(m_mask));
    if (m_dirty.IsEmpty())
        return;
    m_undo->PushMask(m_mask,
                     MaskInfo(m_dirty, MaskInfo::MaskInfoEx(m_wandSettings, Blender::IBlender::Initializer(
                                                                                Blender::IBlender::Initializer::Palette,
                                                                                Proc::Color::Black(0), false))));
}

} // namespace Orvane::PhotoCore::Painters
