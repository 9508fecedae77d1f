#include "Applications/PhotoCore/Painters/PhotoCorePainterColorBrush.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterColorBrush::PhotoCorePainterColorBrush(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer), PhotoCorePainterSelSmooth(initializer)
{
}

PhotoCorePainterColorBrush::~PhotoCorePainterColorBrush() = default;

void PhotoCorePainterColorBrush::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    if (RestrictSelectionToOpaque(true))
        return;
    const boost::intrusive_ptr<Proc::IDataVideo> current = m_undo->GetStepFrame(Const::NO_VALUE);
    const boost::intrusive_ptr<Proc::IDataVideo> result = ComposeFrame(current, m_source, true);
    SettingsCore settings = IPhotoCore::PrepareFrameInfo(m_undo->GetSettings(-1), SettingsCore());
    settings.SettingsEffects().PackageSettings().SetCurrentTool(m_drawer->GetCurrentToolID());
    m_undo->AddStep(settings, result, nullptr, MaskInfo());
}

} // namespace Orvane::PhotoCore::Painters
