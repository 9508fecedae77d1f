#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"

#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "ProcBridge/IDataVideo.h"

namespace Orvane::PhotoCore {

IPhotoCoreDrawer::IPreviewFrameSource::~IPreviewFrameSource() = default;

IPhotoCoreDrawer::IPhotoCoreDrawer() = default;
IPhotoCoreDrawer::IPhotoCoreDrawer(const IPhotoCoreDrawer& other) = default;
IPhotoCoreDrawer& IPhotoCoreDrawer::operator=(const IPhotoCoreDrawer& other) = default;
IPhotoCoreDrawer::~IPhotoCoreDrawer() = default;

IPhotoCoreDrawer::ShapeFrames
IPhotoCoreDrawer::ApplyEffect(Frames& frames, boost::intrusive_ptr<const IEffectSettings> effect, ApplyEffectMode mode)
{
    EffectsSettings effects(effect);
    return ApplyEffect(frames, effects, mode);
}

IPhotoCoreDrawer::ShapeFrames IPhotoCoreDrawer::ApplyEffect(Frames& frames, EffectsSettings& effects,
                                                            ApplyEffectMode mode)
{
    SettingsCore settings;
    settings.SettingsEffects() = effects;
    return ApplyEffectToFrames(frames, settings, mode);
}

void IPhotoCoreDrawer::ApplyEffect(boost::intrusive_ptr<const IEffectSettings> effect, const EffectOrder& order)
{
    const EffectsSettings effects(effect);
    ApplyEffect(effects, order);
}

} // namespace Orvane::PhotoCore
