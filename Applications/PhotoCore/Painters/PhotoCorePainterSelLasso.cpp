#include "Applications/PhotoCore/Painters/PhotoCorePainterSelLasso.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreUtil/FillContourArea.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "Applications/PhotoCore/Painters/Details/ImageAlphaPlane.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterSelLasso::PhotoCorePainterSelLasso(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer), m_settings(*initializer.settings), m_brush(*initializer.brush)
{
}

PhotoCorePainterSelLasso::~PhotoCorePainterSelLasso() = default;

IPhotoCorePainter::PaintPatch PhotoCorePainterSelLasso::PaintXY(int x, int y)
{
    m_outline.Append(x, y);
    return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
}

void PhotoCorePainterSelLasso::Commit(bool)
{
    if (!m_outline.IsClosed())
        return;
    CountPainted();
    // The outline adds to the current selection; the stored mask stays as it
    // is until the new step replaces it.
    const boost::intrusive_ptr<Proc::IDataVideo> mask = GetInitialMask(false);
    const boost::intrusive_ptr<Proc::IDataVideo> alpha = Details::ImageAlphaPlane(m_factories, m_currentFrame);
    const auto value = static_cast<uint8_t>(m_brush->GetIndex());
    const Proc::CropInfo written = CoreUtil::FillContourArea(m_factories, mask, m_outline.GetPoints(), value, alpha);
    if (written.IsEmpty())
        return;
    const Blender::IBlender::Initializer palette(Blender::IBlender::Initializer::Palette, Proc::Color::Black(0), false);
    m_undo->PushMask(mask, MaskInfo(written, MaskInfo::MaskInfoEx(m_settings, palette)));
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterSelLasso::GetVideo(bool) const
{
    return nullptr;
}

} // namespace Orvane::PhotoCore::Painters
