#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackage.h"

#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterEffectsPackage::PhotoCorePainterEffectsPackage(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer), PhotoCorePainterEffectsPackageBase(initializer)
{
}

PhotoCorePainterEffectsPackage::~PhotoCorePainterEffectsPackage()
{
    JoinWorker();
}

IPhotoCorePainter::PaintPatch PhotoCorePainterEffectsPackage::PaintXY(int, int)
{
    return PaintPatch{nullptr, Proc::CropInfo()};
}

bool PhotoCorePainterEffectsPackage::UsesBlendSource(int, int, int) const
{
    return true;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterEffectsPackage::GetVideo(bool) const
{
    return nullptr;
}

void PhotoCorePainterEffectsPackage::ApplyOnSave(Frame&, const SettingsCore& state) const
{
    m_drawer->ApplySettings(state, GetPriorityMap());
}

} // namespace Orvane::PhotoCore::Painters
