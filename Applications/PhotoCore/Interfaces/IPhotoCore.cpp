#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"

#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"

namespace Orvane::PhotoCore {

IPhotoCore::IPhotoCore() = default;
IPhotoCore::IPhotoCore(const IPhotoCore& other) = default;
IPhotoCore& IPhotoCore::operator=(const IPhotoCore& other) = default;
IPhotoCore::~IPhotoCore() = default;

SettingsCore IPhotoCore::PrepareFrameInfo(const SettingsCore& current, const SettingsCore& requested)
{
    SettingsCore next(current);
    next.SettingsEffects() = requested.SettingsEffects();
    if (!requested.SettingsPassThrough().IsEmpty())
        next.SettingsPassThrough() = requested.SettingsPassThrough();
    if (const boost::intrusive_ptr<const BackgroundSettings> background = requested.GetBackgroundSettings())
        next.SetBackgroundSettings(background->Clone());
    next.SetCustomFrameSettings(nullptr);
    return next;
}

SettingsCore IPhotoCore::PrepareFrameInfo(const SettingsCore& current, const EffectsSettings& effects)
{
    SettingsCore next(current);
    next.SettingsEffects() = effects;
    return next;
}

} // namespace Orvane::PhotoCore
