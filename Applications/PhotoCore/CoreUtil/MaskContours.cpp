#include "Applications/PhotoCore/CoreUtil/MaskContours.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/SelectionRequest.h"
#include "ConfBridge/ImplNames.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "Proc/Effects/Interfaces/SmoothContour.h"
#include "Proc/Settings/Mask/SettingsEffectFindContours.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <algorithm>
#include <cstring>

namespace Orvane::PhotoCore::CoreUtil {

namespace {

/// The approximation of the outlines that selection borders are drawn with.
constexpr int32_t BORDER_APPROXIMATION = 3;
/// Alpha up to this counts as not showing.
constexpr uint8_t VISIBLE_ALPHA = 5;

/// Calls visit(source byte, target byte) for every pixel the two one-byte
/// frames share, from their top-left corners.
template <class Visit>
void ForSharedPixels(const boost::intrusive_ptr<Proc::IDataVideo>& source,
                     const boost::intrusive_ptr<Proc::IDataVideo>& target, Visit visit)
{
    const Conf::FrameInfo sourceInfo = source->GetFrameInfo();
    const Conf::FrameInfo targetInfo = target->GetFrameInfo();
    const Proc::Details::PlaneTemplate<1> in = source->GetReadOnlyPlane(0);
    const Proc::Details::PlaneTemplate<0> out = target->GetWritablePlane(0);
    const uint32_t width = std::min(sourceInfo.width, targetInfo.width);
    const uint32_t height = std::min(sourceInfo.height, targetInfo.height);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* from = in.GetOffsetPtr(0, y);
        uint8_t* to = out.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < width; ++x)
            visit(from[x], to[x]);
    }
}

} // namespace

MaskContours::MaskContours(const Proc::ICoreFactories* factories, IPhotoCoreDrawer* drawer, Contours contours)
    : m_factories(factories), m_drawer(drawer), m_contours(std::move(contours))
{
}

MaskContours::~MaskContours() = default;

boost::intrusive_ptr<IMaskContours> MaskContours::Create(const Proc::ICoreFactories* factories,
                                                         IPhotoCoreDrawer* drawer,
                                                         const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                                         const std::vector<uint8_t>& values)
{
    return boost::intrusive_ptr<IMaskContours>(
        new MaskContours(factories, drawer, FindMaskContours(factories, mask, values)));
}

boost::intrusive_ptr<IMaskContours> MaskContours::CreateEmpty(const Proc::ICoreFactories* factories,
                                                              IPhotoCoreDrawer* drawer)
{
    return boost::intrusive_ptr<IMaskContours>(new MaskContours(factories, drawer, Contours()));
}

IMaskContours::Contours MaskContours::FindMaskContours(const Proc::ICoreFactories* factories,
                                                       const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                                       const std::vector<uint8_t>& values)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> finder = factories->GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectFindContours::CLASS_ID, Proc::ImplNames::DEFAULT);
    finder->SetSettings(
        Proc::SettingsEffectFindContours(values, Proc::SettingsEffectFindContours::Approx(BORDER_APPROXIMATION)));
    boost::intrusive_ptr<Proc::IDataVideo> copy = mask->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    finder->Process(copy);
    Contours contours = dynamic_cast<const Proc::SettingsEffectFindContours&>(finder->GetSettingsBase()).GetContours();
    // Fewer than three points enclose nothing a border could show.
    contours.erase(
        std::remove_if(contours.begin(), contours.end(), [](const Contour& contour) { return contour.size() < 3; }),
        contours.end());
    return contours;
}

void MaskContours::SetMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo& rectangle)
{
    m_mask = mask;
    m_rectangle = rectangle;
    m_visibility = VISIBILITY_UNKNOWN;
}

void MaskContours::Move(const Point& offset)
{
    for (Contour& contour : m_contours)
        for (Point& point : contour) {
            point.x += offset.x;
            point.y += offset.y;
        }
    m_smoothed.clear();
    m_smoothLevel = 0;
    if (!m_mask)
        return;

    m_visibility = VISIBILITY_UNKNOWN;
    const Conf::FrameInfo info = m_mask->GetFrameInfo();
    boost::intrusive_ptr<Proc::IDataVideo> moved = m_factories->GetDataVideoFFFactory()->Create(PIX_FMT_GRAY8, info);
    moved->Fill(Proc::Color::Black());
    const boost::intrusive_ptr<Proc::IDataVideo> area = CroppedMask(Proc::IDataVideo::COPY_MODE_VIEW);
    // The edges move as signed numbers: a selection may be moved partly off
    // the picture, and the part outside is left out of the new mask.
    const int64_t left = int64_t(int32_t(m_rectangle.left)) + offset.x;
    const int64_t top = int64_t(int32_t(m_rectangle.top)) + offset.y;
    m_rectangle.left = static_cast<uint32_t>(left);
    m_rectangle.right = static_cast<uint32_t>(int64_t(m_rectangle.right) + offset.x);
    m_rectangle.top = static_cast<uint32_t>(top);
    m_rectangle.bottom = static_cast<uint32_t>(int64_t(m_rectangle.bottom) + offset.y);
    if (area)
        Proc::CopyDataVideo(area, moved, static_cast<int32_t>(left), static_cast<int32_t>(top));
    m_mask = moved;
}

const IMaskContours::Contours& MaskContours::GetContours(unsigned int level, int firstIndex, int secondIndex) const
{
    if (level == 0)
        return m_contours;
    if (level != m_smoothLevel) {
        const Conf::FrameInfo info = m_drawer->GetVideoInfo(-1);
        m_smoothed.clear();
        m_smoothed.reserve(m_contours.size());
        for (const Contour& contour : m_contours)
            m_smoothed.push_back(Proc::SmoothContour(contour, info, static_cast<int>(level), true));
        m_smoothLevel = level;
    }
    if (firstIndex != secondIndex && std::make_pair(firstIndex, secondIndex) != m_mergedIndices) {
        MergeBrushStrokes(firstIndex, secondIndex);
        m_mergedIndices = std::make_pair(firstIndex, secondIndex);
    }
    return m_smoothed;
}

void MaskContours::MergeBrushStrokes(int firstIndex, int secondIndex) const
{
    const boost::intrusive_ptr<Proc::IDataVideo> strokes = m_drawer->GetMaskFrame(-1);
    if (!strokes)
        return;
    const Conf::FrameInfo info = strokes->GetFrameInfo();
    const Proc::Details::PlaneTemplate<1> plane = strokes->GetReadOnlyPlane(0);
    const auto isStroke = [&](uint8_t value) { return value == firstIndex || value == secondIndex; };
    bool touched = false;
    for (const Contour& contour : m_smoothed) {
        for (const Point& point : contour) {
            if (point.x < 0 || point.y < 0 || uint32_t(point.x) >= info.width || uint32_t(point.y) >= info.height)
                continue;
            if (isStroke(*plane.GetOffsetPtr(uint32_t(point.x), uint32_t(point.y)))) {
                touched = true;
                break;
            }
        }
        if (touched)
            break;
    }
    if (!touched)
        return;

    boost::intrusive_ptr<Proc::IDataVideo> merged = m_drawer->CreateBlackFrame();
    PaintContours(m_factories, m_smoothed, merged, false);
    ForSharedPixels(strokes, merged, [&](uint8_t stroke, uint8_t& selected) {
        if (stroke == firstIndex)
            selected = 255;
        else if (stroke == secondIndex)
            selected = 0;
    });
    m_smoothed = FindMaskContours(m_factories, merged, {255});
}

boost::intrusive_ptr<Proc::IDataVideo> MaskContours::CroppedMask(int32_t copyMode) const
{
    if (!m_mask || m_rectangle.IsEmpty())
        return nullptr;
    const Conf::FrameInfo info = m_mask->GetFrameInfo();
    if (m_rectangle.left >= info.width || m_rectangle.top >= info.height)
        return nullptr;
    boost::intrusive_ptr<Proc::IDataVideo> cropped = m_mask->Copy(copyMode);
    cropped->Crop(m_rectangle.left, m_rectangle.top, m_rectangle.right - m_rectangle.left,
                  m_rectangle.bottom - m_rectangle.top);
    return cropped;
}

boost::intrusive_ptr<Proc::IDataVideo> MaskContours::GetSelectedFrame() const
{
    SelectionRequest request;
    request.mask = CroppedMask(Proc::IDataVideo::COPY_MODE_SHARED);
    request.area = m_rectangle;
    return m_drawer->GetSelectionVideo(request);
}

bool MaskContours::HasVisiblePixels() const
{
    if (!m_mask)
        return false;
    if (m_visibility != VISIBILITY_UNKNOWN)
        return m_visibility == VISIBILITY_VISIBLE;
    const Conf::FrameInfo image = m_drawer->GetVideoInfo(-1);
    const Proc::CropInfo margins(m_rectangle.left, image.width - m_rectangle.right, m_rectangle.top,
                                 image.height - m_rectangle.bottom);
    boost::intrusive_ptr<Proc::IDataVideo> rendered = m_drawer->GetRenderedVideo(margins);
    if (!rendered)
        return false;
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(rendered->GetPixFmt());
    if (!description || !description->HasAlpha()) {
        m_visibility = VISIBILITY_VISIBLE;
        return true;
    }
    RunEffectWithSettings(m_factories, Proc::SettingsEffectAlphaExtractor(), rendered, nullptr);
    const boost::intrusive_ptr<Proc::IDataVideo> area = CroppedMask(Proc::IDataVideo::COPY_MODE_SHARED);
    m_visibility = VISIBILITY_HIDDEN;
    if (!area)
        return false;
    const Conf::FrameInfo areaInfo = area->GetFrameInfo();
    const Conf::FrameInfo alphaInfo = rendered->GetFrameInfo();
    const Proc::Details::PlaneTemplate<1> selected = area->GetReadOnlyPlane(0);
    const Proc::Details::PlaneTemplate<1> alpha = rendered->GetReadOnlyPlane(0);
    const uint32_t width = std::min(areaInfo.width, alphaInfo.width);
    const uint32_t height = std::min(areaInfo.height, alphaInfo.height);
    for (uint32_t y = 0; y < height && m_visibility == VISIBILITY_HIDDEN; ++y) {
        const uint8_t* in = selected.GetOffsetPtr(0, y);
        const uint8_t* opacity = alpha.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < width; ++x)
            if (in[x] != 0 && opacity[x] > VISIBLE_ALPHA) {
                m_visibility = VISIBILITY_VISIBLE;
                break;
            }
    }
    return m_visibility == VISIBILITY_VISIBLE;
}

bool MaskContours::IsInside(const Point& point) const
{
    if (!m_mask || point.x < 0 || point.y < 0)
        return false;
    const Conf::FrameInfo info = m_mask->GetFrameInfo();
    if (uint32_t(point.x) >= info.width || uint32_t(point.y) >= info.height)
        return false;
    return *m_mask->GetReadOnlyPlane(0).GetOffsetPtr(uint32_t(point.x), uint32_t(point.y)) != 0;
}

IMaskContours::Point MaskContours::ClampOffset(const Point& offset) const
{
    const Conf::FrameInfo image = m_drawer->GetVideoInfo(-1);
    const auto clamp = [](int64_t delta, int64_t size, int64_t low, int64_t high) {
        if (delta > size - high)
            return size - high;
        if (delta < -low)
            return -low;
        return delta;
    };
    return Point(static_cast<int>(clamp(offset.x, image.width, m_rectangle.left, m_rectangle.right)),
                 static_cast<int>(clamp(offset.y, image.height, m_rectangle.top, m_rectangle.bottom)));
}

boost::intrusive_ptr<Proc::IDataVideo>
MaskContours::CutFrame(const boost::intrusive_ptr<Proc::IDataVideo>& source) const
{
    boost::intrusive_ptr<Proc::IDataVideo> copy = source->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> alpha;
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(copy->GetPixFmt());
    if (description && description->HasAlpha()) {
        alpha = copy;
        RunEffectWithSettings(m_factories, Proc::SettingsEffectAlphaExtractor(), alpha, nullptr);
    } else {
        RunEffectWithSettings(m_factories, Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true), copy, nullptr);
        alpha = m_factories->GetDataVideoFFFactory()->Create(PIX_FMT_GRAY8, copy->GetFrameInfo());
        alpha->Fill(Proc::Color::White());
    }
    if (m_mask)
        ForSharedPixels(m_mask, alpha, [](uint8_t selected, uint8_t& opacity) {
            if (selected != 0)
                opacity = 0;
        });
    RunEffectWithSettings(m_factories, Proc::SettingsEffectAlphaInserter(), copy, alpha, nullptr);
    return copy;
}

} // namespace Orvane::PhotoCore::CoreUtil
