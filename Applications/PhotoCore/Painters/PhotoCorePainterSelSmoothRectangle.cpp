#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothRectangle.h"

#include "Applications/PhotoCore/CoreSettings/CreateBlenderForPainter.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterOneInputEffectRectangle.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Painters/Details/SoftSelectionShape.h"
#include "ProcBridge/IDataVideo.h"

#include <algorithm>
#include <climits>

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelSmoothRectangle::PhotoCorePainterSelSmoothRectangle(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(initializer, CreateBlenderForPainter(**initializer.settings, **initializer.blendersFactory),
                            false),
      m_corners(std::make_unique<Corners>())
{
    m_corners->radiusPct =
        dynamic_cast<const SettingsPainterOneInputEffectRectangle&>(**initializer.settings).GetRadius();
}

PhotoCorePainterSelSmoothRectangle::~PhotoCorePainterSelSmoothRectangle() = default;

void PhotoCorePainterSelSmoothRectangle::Start(int x, int y)
{
    m_corners->x0 = x;
    m_corners->y0 = y;
}

IPhotoCorePainter::PaintPatch PhotoCorePainterSelSmoothRectangle::PaintXY(int x, int y)
{
    // Wide arithmetic: the far end of the int range must not wrap round.
    m_corners->x1 = static_cast<int>(std::min<int64_t>(int64_t(x) + 1, INT_MAX));
    m_corners->y1 = static_cast<int>(std::min<int64_t>(int64_t(y) + 1, INT_MAX));
    m_corners->secondSet = true;
    m_changed = true;
    return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
}

void PhotoCorePainterSelSmoothRectangle::Commit(bool)
{
    if (!m_corners->secondSet)
        return;
    CountPainted();
    boost::intrusive_ptr<Proc::IDataVideo> shape = m_drawer->CreateBlackFrame();
    const Conf::FrameInfo size = shape->GetFrameInfo();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    const int ax = std::clamp(m_corners->x0, 0, width);
    const int bx = std::clamp(m_corners->x1, 0, width);
    const int ay = std::clamp(m_corners->y0, 0, height);
    const int by = std::clamp(m_corners->y1, 0, height);
    const int x0 = std::min(ax, bx);
    const int x1 = std::max(ax, bx);
    const int y0 = std::min(ay, by);
    const int y1 = std::max(ay, by);
    if (x0 == x1 && y0 == y1)
        return;
    const IPhotoCoreBrush& brush = **m_brush;
    Details::DrawRoundedRectangle(shape->GetWritablePlane(0), x0, y0, x1, y1, m_corners->radiusPct,
                                  static_cast<uint8_t>(brush.GetIndex()));
    Details::FeatherSoftShape(m_factories, shape,
                              Details::SoftShapeSigma(brush.GetSettings().GetSmooth(), x1 - x0, y1 - y0));
    Details::MergeSoftShape(static_cast<const Proc::IDataVideo&>(*shape).GetPlane(0), m_mask->GetWritablePlane(0),
                            false, m_dirty);
    m_area.Align(m_dirty);
    if (RestrictSelectionToOpaque(true))
        m_changed = false;
}

} // namespace Orvane::PhotoCore::Painters
