#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothLasso.h"

#include "Applications/PhotoCore/CoreSettings/CreateBlenderForPainter.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreUtil/FillContourArea.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "Applications/PhotoCore/Painters/Details/ImageAlphaPlane.h"
#include "Applications/PhotoCore/Painters/Details/SoftSelectionShape.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelSmoothLasso::PhotoCorePainterSelSmoothLasso(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterBrush(initializer, CreateBlenderForPainter(**initializer.settings, **initializer.blendersFactory),
                            false)
{
}

PhotoCorePainterSelSmoothLasso::~PhotoCorePainterSelSmoothLasso() = default;

IPhotoCorePainter::PaintPatch PhotoCorePainterSelSmoothLasso::PaintXY(int x, int y)
{
    m_outline.Append(x, y);
    if (m_outline.GetPoints().size() >= 3)
        m_changed = true;
    return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
}

void PhotoCorePainterSelSmoothLasso::Commit(bool subtract)
{
    MergeOutline(subtract);
}

void PhotoCorePainterSelSmoothLasso::MergeOutline(bool subtract)
{
    if (IsFinished())
        return;
    if (!m_outline.IsClosed()) {
        if (!m_outline.IsEmpty())
            m_changed = false;
        return;
    }
    CountPainted();
    boost::intrusive_ptr<Proc::IDataVideo> shape = m_drawer->CreateBlackFrame();
    const IPhotoCoreBrush& brush = **m_brush;
    CoreUtil::FillContourArea(m_factories, shape, m_outline.GetPoints(), static_cast<uint8_t>(brush.GetIndex()),
                              Details::ImageAlphaPlane(m_factories, m_currentFrame));
    if (subtract) {
        const Proc::Details::PlaneTemplate<0> plane = shape->GetWritablePlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = static_cast<uint8_t>(255 - row[x]);
        }
    }
    int64_t boxWidth = 0;
    int64_t boxHeight = 0;
    m_outline.GetBoxSize(boxWidth, boxHeight);
    Details::FeatherSoftShape(m_factories, shape,
                              Details::SoftShapeSigma(brush.GetSettings().GetSmooth(), boxWidth, boxHeight));
    Details::MergeSoftShape(static_cast<const Proc::IDataVideo&>(*shape).GetPlane(0), m_mask->GetWritablePlane(0),
                            subtract, m_dirty);
    m_area.Align(m_dirty);
    if (m_dirty.IsEmpty())
        m_changed = false;
}

} // namespace Orvane::PhotoCore::Painters
