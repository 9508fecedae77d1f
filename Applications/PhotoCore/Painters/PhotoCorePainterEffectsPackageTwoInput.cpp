#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageTwoInput.h"

#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterEffectsPackageTwoInput::PhotoCorePainterEffectsPackageTwoInput(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer), PhotoCorePainterEffectsPackage(initializer)
{
}

PhotoCorePainterEffectsPackageTwoInput::~PhotoCorePainterEffectsPackageTwoInput()
{
    JoinWorker();
}

void PhotoCorePainterEffectsPackageTwoInput::Start(int x, int y)
{
    PhotoCorePainterEffectsPackage::Start(x, y);
    m_maskInput = m_undo->GetStepMask(m_basicFrameIndex);
}

void PhotoCorePainterEffectsPackageTwoInput::ApplyImpl(Frame& frame, Effect effect) const
{
    IPhotoCoreDrawer::Frames frames{frame, m_maskInput};
    m_drawer->ApplyEffectToFrames(frames, SettingsCore(effect), IPhotoCoreDrawer::KEEP_FORMAT);
    frame = frames.front();
}

} // namespace Orvane::PhotoCore::Painters
