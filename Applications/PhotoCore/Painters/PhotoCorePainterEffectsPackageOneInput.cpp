#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageOneInput.h"

#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterEffectsPackageOneInput::PhotoCorePainterEffectsPackageOneInput(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer), PhotoCorePainterEffectsPackage(initializer)
{
}

PhotoCorePainterEffectsPackageOneInput::~PhotoCorePainterEffectsPackageOneInput()
{
    JoinWorker();
}

void PhotoCorePainterEffectsPackageOneInput::ApplyImpl(Frame& frame, Effect effect) const
{
    IPhotoCoreDrawer::Frames frames{frame};
    m_drawer->ApplyEffectToFrames(frames, SettingsCore(effect), IPhotoCoreDrawer::KEEP_FORMAT);
    frame = frames.front();
}

} // namespace Orvane::PhotoCore::Painters
