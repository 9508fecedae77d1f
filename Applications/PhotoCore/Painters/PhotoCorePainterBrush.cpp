#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/Details/ImageAlphaPlane.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ProcBridge/IDataVideo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Orvane::PhotoCore::Painters {

namespace {

using BrushWriteRule = PhotoCorePainterBrush::WriteRule;

struct BrushCrossOffset
{
    int ox;
    int oy;
    uint8_t value;
    /// Sampling order, so that of two samples of one offset the first wins.
    uint32_t order;
};

/// Writes stamp values into the mask with one rule, inside the bounds, and
/// keeps the rectangles of what it wrote. The rule is a template argument so
/// that the per-pixel test compiles to one comparison.
template <BrushWriteRule Rule>
class BrushStrokeWriter
{
public:
    BrushStrokeWriter(const Proc::Details::PlaneTemplate<0>& mask, const Proc::CropInfo& bounds, Proc::CropInfo& area,
                      Proc::CropInfo& rect, bool& changed)
        : m_mask(mask), m_bounds(bounds), m_area(area), m_rect(rect), m_changed(changed)
    {
    }

    void Put(int64_t x, int64_t y, uint8_t value)
    {
        if (x < m_bounds.left || x >= m_bounds.right || y < m_bounds.top || y >= m_bounds.bottom)
            return;
        const auto ux = static_cast<uint32_t>(x);
        const auto uy = static_cast<uint32_t>(y);
        uint8_t& dst = *m_mask.GetOffsetPtr(ux, uy);
        if constexpr (Rule == BrushWriteRule::Replace) {
            if (dst == value)
                return;
            dst = value;
        } else if constexpr (Rule == BrushWriteRule::Maximum) {
            if (dst >= value)
                return;
            dst = value;
        } else if constexpr (Rule == BrushWriteRule::ComplementMinimum) {
            const auto complement = static_cast<uint8_t>(255 - value);
            if (dst <= complement)
                return;
            dst = complement;
        } else if constexpr (Rule == BrushWriteRule::Erase) {
            if (dst == 0)
                return;
            dst = 0;
        } else {
            if (dst <= value)
                return;
            dst = 0;
        }
        m_rect.Apart(ux, uy);
        if constexpr (Rule == BrushWriteRule::Replace || Rule == BrushWriteRule::Maximum
                      || Rule == BrushWriteRule::ComplementMinimum)
            m_area.Apart(ux, uy);
        m_changed = true;
    }

    const Proc::CropInfo& Bounds() const { return m_bounds; }

private:
    const Proc::Details::PlaneTemplate<0>& m_mask;
    const Proc::CropInfo& m_bounds;
    Proc::CropInfo& m_area;
    Proc::CropInfo& m_rect;
    bool& m_changed;
};

/// The stamp's line through its centre, perpendicular to the movement
/// (dx, dy), sampled every 0.42 pixels with three samples half a pixel apart
/// so that the line has no holes; ordered by offset, the first value of an
/// offset kept.
void BrushCrossSection(const Proc::Details::PlaneTemplate<1>& stamp, int sw, int sh, int64_t dx, int64_t dy,
                       std::vector<BrushCrossOffset>& offsets)
{
    offsets.clear();
    const auto sample = [&](double row, double column) {
        const auto r = static_cast<int>(std::floor(row));
        const auto c = static_cast<int>(std::floor(column));
        const uint8_t value = *stamp.GetOffsetPtr(static_cast<uint32_t>(c), static_cast<uint32_t>(r));
        if (value != 0)
            offsets.push_back({c - sw / 2, r - sh / 2, value, static_cast<uint32_t>(offsets.size())});
    };
    if (std::llabs(dx) < std::llabs(dy)) {
        for (int step = 0;; ++step) {
            const double t = step * 0.42;
            if (t >= sw)
                break;
            const double c = static_cast<double>(dx) * (t - 0.5 * sw) / static_cast<double>(-dy) + 0.5 * sh;
            for (int k = -1; k <= 1; ++k) {
                const double r = c + k / 2.0;
                if (r >= 0 && r < sh)
                    sample(r, t);
            }
        }
    } else {
        for (double t = 0; t < sh; t += 0.42) {
            const double c = static_cast<double>(-dy) * (t - 0.5 * sh) / static_cast<double>(dx) + 0.5 * sw;
            for (int k = -1; k <= 1; ++k) {
                const double r = c + k / 2.0;
                if (r >= 0 && r < sw)
                    sample(t, r);
            }
        }
    }
    std::sort(offsets.begin(), offsets.end(), [](const BrushCrossOffset& a, const BrushCrossOffset& b) {
        if (a.ox != b.ox)
            return a.ox < b.ox;
        return a.oy != b.oy ? a.oy < b.oy : a.order < b.order;
    });
    offsets.erase(
        std::unique(offsets.begin(), offsets.end(),
                    [](const BrushCrossOffset& a, const BrushCrossOffset& b) { return a.ox == b.ox && a.oy == b.oy; }),
        offsets.end());
}

/// The part [first, last] of the sweep 0..n whose points can reach the
/// bounds with a stamp of the given reach; a far-away point (a stroke that
/// leaves the image by millions of pixels) then costs nothing.
bool BrushSweepRange(int64_t start, int64_t delta, int64_t n, int64_t low, int64_t high, int64_t& first, int64_t& last)
{
    if (delta == 0)
        return start >= low && start <= high;
    const double a = static_cast<double>(low - start) * static_cast<double>(n) / static_cast<double>(delta);
    const double b = static_cast<double>(high - start) * static_cast<double>(n) / static_cast<double>(delta);
    first = std::max(first, static_cast<int64_t>(std::floor(std::min(a, b))) - 1);
    last = std::min(last, static_cast<int64_t>(std::ceil(std::max(a, b))) + 1);
    return first <= last;
}

template <BrushWriteRule Rule>
void BrushStrokeRun(BrushStrokeWriter<Rule> writer, const Proc::Details::PlaneTemplate<1>& stamp, int sw, int sh,
                    int64_t lastX, int64_t lastY, int64_t x, int64_t y)
{
    const int64_t dx = x - lastX;
    const int64_t dy = y - lastY;
    // The half of the stamp that faces backwards lands on the previous point,
    // the half that faces forwards on the new one.
    for (int row = 0; row < sh; ++row) {
        const uint8_t* values = stamp.GetOffsetPtr(0, static_cast<uint32_t>(row));
        const int m = row - sh / 2;
        for (int column = 0; column < sw; ++column) {
            const uint8_t value = values[column];
            if (value == 0)
                continue;
            const int l = column - sw / 2;
            if (l * dx + m * dy < 0)
                writer.Put(lastX + l, lastY + m, value);
            else
                writer.Put(x + l, y + m, value);
        }
    }
    if (dx == 0 && dy == 0)
        return;
    // Kept between steps: a stroke asks for a cross-section at every step.
    thread_local std::vector<BrushCrossOffset> offsets;
    BrushCrossSection(stamp, sw, sh, dx, dy, offsets);
    if (offsets.empty())
        return;
    const int64_t n = std::llabs(dx) + std::llabs(dy);
    const Proc::CropInfo& bounds = writer.Bounds();
    int64_t first = 0;
    int64_t last = n;
    if (!BrushSweepRange(lastX, dx, n, int64_t(bounds.left) - sw, int64_t(bounds.right) + sw, first, last)
        || !BrushSweepRange(lastY, dy, n, int64_t(bounds.top) - sh, int64_t(bounds.bottom) + sh, first, last))
        return;
    bool hasPrevious = false;
    int64_t previousX = 0;
    int64_t previousY = 0;
    for (int64_t j = std::max<int64_t>(first, 0); j <= std::min(last, n); ++j) {
        // Far pointer positions make j * dx overflow 64 bits.
        const auto px = static_cast<int64_t>(lastX + static_cast<__int128>(j) * dx / n);
        const auto py = static_cast<int64_t>(lastY + static_cast<__int128>(j) * dy / n);
        if (hasPrevious && px == previousX && py == previousY)
            continue;
        hasPrevious = true;
        previousX = px;
        previousY = py;
        for (const BrushCrossOffset& offset : offsets)
            writer.Put(px + offset.ox, py + offset.oy, offset.value);
    }
}

} // namespace

PhotoCorePainterBrush::PhotoCorePainterBrush(const Initializer& initializer,
                                             const boost::intrusive_ptr<Blender::IBlender>& blender, bool freshMask)
    : PhotoCorePainterImpl(initializer), m_brush(initializer.brush), m_blender(blender)
{
    const boost::intrusive_ptr<Proc::IDataVideo> external =
        initializer.externalMask ? *initializer.externalMask : nullptr;
    boost::intrusive_ptr<Proc::IDataVideo> stored;
    if (!external && !freshMask)
        stored = m_undo->GetStepMask(Const::NO_VALUE);
    if (external) {
        m_mask = external->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        m_area = MaskRect();
    } else if (stored) {
        m_mask = stored->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        m_area = m_undo->GetMaskInfo(-1).crop;
    } else {
        m_mask = m_drawer->CreateBlackFrame();
        m_area = EmptyMaskRect();
    }
    m_dirty = EmptyMaskRect();
    m_bounds = MaskRect();
}

PhotoCorePainterBrush::~PhotoCorePainterBrush() = default;

Proc::CropInfo PhotoCorePainterBrush::MaskRect() const
{
    const Conf::FrameInfo info = m_mask->GetFrameInfo();
    return Proc::CropInfo(0, info.width, 0, info.height);
}

Proc::CropInfo PhotoCorePainterBrush::EmptyMaskRect() const
{
    const Conf::FrameInfo info = m_mask->GetFrameInfo();
    return Proc::CropInfo(info.width, 0, info.height, 0);
}

Proc::CropInfo PhotoCorePainterBrush::StampSegment(const boost::intrusive_ptr<Proc::IDataVideo>& stamp, int x, int y,
                                                   bool& changed, WriteRule rule)
{
    if (m_lastX == IPhotoCoreDrawerPainter::MAX_POS)
        m_lastX = x;
    if (m_lastY == IPhotoCoreDrawerPainter::MAX_POS)
        m_lastY = y;
    CountPainted();
    Proc::CropInfo rect = EmptyMaskRect();
    if (stamp) {
        const Proc::Details::PlaneTemplate<0> mask = m_mask->GetWritablePlane(0);
        const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*stamp).GetPlane(0);
        const Conf::FrameInfo size = stamp->GetFrameInfo();
        const auto sw = static_cast<int>(size.width);
        const auto sh = static_cast<int>(size.height);
        switch (rule) {
        case WriteRule::Replace:
            BrushStrokeRun(BrushStrokeWriter<WriteRule::Replace>(mask, m_bounds, m_area, rect, changed), plane, sw, sh,
                           m_lastX, m_lastY, x, y);
            break;
        case WriteRule::Maximum:
            BrushStrokeRun(BrushStrokeWriter<WriteRule::Maximum>(mask, m_bounds, m_area, rect, changed), plane, sw, sh,
                           m_lastX, m_lastY, x, y);
            break;
        case WriteRule::ComplementMinimum:
            BrushStrokeRun(BrushStrokeWriter<WriteRule::ComplementMinimum>(mask, m_bounds, m_area, rect, changed),
                           plane, sw, sh, m_lastX, m_lastY, x, y);
            break;
        case WriteRule::Erase:
            BrushStrokeRun(BrushStrokeWriter<WriteRule::Erase>(mask, m_bounds, m_area, rect, changed), plane, sw, sh,
                           m_lastX, m_lastY, x, y);
            break;
        case WriteRule::EraseAbove:
            BrushStrokeRun(BrushStrokeWriter<WriteRule::EraseAbove>(mask, m_bounds, m_area, rect, changed), plane, sw,
                           sh, m_lastX, m_lastY, x, y);
            break;
        }
    }
    m_lastX = x;
    m_lastY = y;
    return rect;
}

IPhotoCorePainter::PaintPatch PhotoCorePainterBrush::PaintStrokeStep(int x, int y, WriteRule rule)
{
    bool changed = false;
    const Proc::CropInfo rect = StampSegment((*m_brush)->GetStamp(), x, y, changed, rule);
    if (!changed)
        return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
    m_changed = true;
    m_dirty.Align(rect);
    return ComposePatch(rect, true);
}

IPhotoCorePainter::PaintPatch PhotoCorePainterBrush::ComposePatch(const Proc::CropInfo& rect, bool fill)
{
    if (rect.IsEmpty())
        return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
    CountPatched();
    const uint32_t width = rect.right - rect.left;
    const uint32_t height = rect.bottom - rect.top;
    boost::intrusive_ptr<Proc::IDataVideo> base = m_currentFrame->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    base->Crop(rect.left, rect.top, width, height);
    boost::intrusive_ptr<Proc::IDataVideo> mask = m_mask->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    mask->Crop(rect.left, rect.top, width, height);
    boost::intrusive_ptr<Proc::IDataVideo> overlay;
    if (m_source) {
        const int64_t sourceX = int64_t(rect.left) - m_sourceOffsetX;
        const int64_t sourceY = int64_t(rect.top) - m_sourceOffsetY;
        overlay = m_source->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
        overlay->Crop(static_cast<uint32_t>(sourceX), static_cast<uint32_t>(sourceY), width, height);
    }
    boost::intrusive_ptr<Proc::IDataVideo> out;
    m_blender->Blend(out, base, mask, Proc::CropInfo(0, width, 0, height), overlay, fill, 0, 0);
    return {out, rect};
}

boost::intrusive_ptr<Proc::IDataVideo>
PhotoCorePainterBrush::ComposeFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                    const boost::intrusive_ptr<Proc::IDataVideo>& other, bool fill) const
{
    if (!m_mask || m_area.IsEmpty())
        return frame;
    boost::intrusive_ptr<Proc::IDataVideo> out;
    m_blender->Blend(out, frame, m_mask, m_area, other, fill, m_sourceOffsetX, m_sourceOffsetY);
    return out;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterBrush::GetVideo(bool fill) const
{
    return ComposeFrame(m_currentFrame, m_source, fill);
}

bool PhotoCorePainterBrush::HasSelection() const
{
    if (!m_mask || m_area.IsEmpty())
        return false;
    const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*m_mask).GetPlane(0);
    const uint32_t right = std::min(m_area.right, plane.GetWidth());
    const uint32_t bottom = std::min(m_area.bottom, plane.GetHeight());
    for (uint32_t y = m_area.top; y < bottom; ++y) {
        const uint8_t* row = plane.GetOffsetPtr(0, y);
        if (std::any_of(row + m_area.left, row + right, [](uint8_t value) { return value != 0; }))
            return true;
    }
    return false;
}

void PhotoCorePainterBrush::ClearSelection()
{
    m_dirty = m_area;
    m_area = EmptyMaskRect();
    const Proc::Details::PlaneTemplate<0> plane = m_mask->GetWritablePlane(0);
    bool anySet = false;
    for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
        uint8_t* row = plane.GetOffsetPtr(0, y);
        if (!anySet && std::any_of(row, row + plane.GetWidth(), [](uint8_t value) { return value != 0; }))
            anySet = true;
        std::memset(row, 0, plane.GetWidth());
    }
    if (anySet)
        m_changed = true;
}

boost::intrusive_ptr<Proc::IDataVideo>
PhotoCorePainterBrush::ExtractAlpha(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    return Details::ImageAlphaPlane(m_factories, frame);
}

void PhotoCorePainterBrush::InvertSelection()
{
    PhotoCorePainterImpl::InvertSelection();
    const Proc::Details::PlaneTemplate<0> plane = m_mask->GetWritablePlane(0);
    int top = 255;
    if (!m_area.IsEmpty()) {
        top = 0;
        const uint32_t right = std::min(m_area.right, plane.GetWidth());
        const uint32_t bottom = std::min(m_area.bottom, plane.GetHeight());
        for (uint32_t y = m_area.top; y < bottom; ++y) {
            const uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = m_area.left; x < right; ++x)
                top = std::max<int>(top, row[x]);
        }
    }
    const boost::intrusive_ptr<Proc::IDataVideo> alpha = ExtractAlpha(m_currentFrame);
    const Proc::Details::PlaneTemplate<1> alphaPlane =
        alpha ? static_cast<const Proc::IDataVideo&>(*alpha).GetPlane(0) : Proc::Details::PlaneTemplate<1>();
    m_area = EmptyMaskRect();
    for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
        uint8_t* row = plane.GetOffsetPtr(0, y);
        const uint8_t* alphaRow = alpha ? alphaPlane.GetOffsetPtr(0, y) : nullptr;
        // Rows are collected as spans: a per-pixel rectangle update over a
        // whole mask would cost more than the inversion itself.
        int64_t dirtyFirst = -1;
        int64_t dirtyLast = -1;
        int64_t setFirst = -1;
        int64_t setLast = -1;
        for (uint32_t x = 0; x < plane.GetWidth(); ++x) {
            if (alphaRow && alphaRow[x] == 0)
                continue;
            if (dirtyFirst < 0)
                dirtyFirst = x;
            dirtyLast = x;
            // Values above the largest one in the area cannot be inverted
            // against it; they become unselected rather than wrap around.
            row[x] = static_cast<uint8_t>(row[x] >= top ? 0 : top - row[x]);
            if (row[x] != 0) {
                if (setFirst < 0)
                    setFirst = x;
                setLast = x;
            }
        }
        if (dirtyFirst >= 0) {
            m_dirty.Align(Proc::CropInfo(uint32_t(dirtyFirst), uint32_t(dirtyLast) + 1, y, y + 1));
            m_changed = true;
        }
        if (setFirst >= 0)
            m_area.Align(Proc::CropInfo(uint32_t(setFirst), uint32_t(setLast) + 1, y, y + 1));
    }
    if (m_dirty.IsEmpty())
        m_changed = false;
}

bool PhotoCorePainterBrush::RestrictSelectionToOpaque(bool requireSelection)
{
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(m_currentFrame->GetPixFmt());
    if (!description || !description->HasAlpha())
        return false;
    const Proc::Details::PlaneTemplate<0> plane = m_mask->GetWritablePlane(0);
    if (m_area.IsEmpty()) {
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                if (row[x] != 0)
                    m_area.Apart(x, y);
        }
    }
    bool allTransparent = true;
    bool any = false;
    if (!m_area.IsEmpty()) {
        const uint32_t width = m_area.right - m_area.left;
        const uint32_t height = m_area.bottom - m_area.top;
        boost::intrusive_ptr<Proc::IDataVideo> crop = m_currentFrame->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
        crop->Crop(m_area.left, m_area.top, width, height);
        const boost::intrusive_ptr<Proc::IDataVideo> alpha = ExtractAlpha(crop);
        const Proc::Details::PlaneTemplate<1> alphaPlane = static_cast<const Proc::IDataVideo&>(*alpha).GetPlane(0);
        for (uint32_t y = 0; y < height; ++y) {
            uint8_t* row = plane.GetOffsetPtr(m_area.left, m_area.top + y);
            const uint8_t* alphaRow = alphaPlane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < width; ++x) {
                if (row[x] == 0)
                    continue;
                any = true;
                if (alphaRow[x] == 0)
                    row[x] = 0;
                else
                    allTransparent = false;
            }
        }
    }
    return (!requireSelection || any) && allTransparent;
}

} // namespace Orvane::PhotoCore::Painters
