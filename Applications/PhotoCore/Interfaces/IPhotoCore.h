#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

class EffectsSettings;
class SettingsCore;

/// The editor core. For now the rules by which it builds the state of the
/// next undo step from the current one; the engine and the painters share
/// them so that every road to a new step agrees.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCore
{
public:
    /// The state after the whole requested state is applied to the current
    /// one: the requested effects, and its resolution and background where it
    /// has them (a clone of the background); never a custom frame, since a
    /// made-up frame belongs to the step that made it; the current frame
    /// source. Neither argument changes.
    static SettingsCore PrepareFrameInfo(const SettingsCore& current, const SettingsCore& requested);
    /// The current state with the effects replaced by clones of the given
    /// ones; everything else, the custom frame included, stays.
    static SettingsCore PrepareFrameInfo(const SettingsCore& current, const EffectsSettings& effects);

protected:
    virtual ~IPhotoCore();
};

} // namespace Orvane::PhotoCore
