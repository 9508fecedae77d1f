#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <string>

namespace Orvane::PhotoCore {

/// An effect's settings as the editor sees them. For now the keys under which
/// every effect-settings object writes its common part.
class GLIMMORAPHOTOCORE_EXPORT IEffectSettings
{
public:
    /// "keyEffectsCollection": the collection of effects of an effect list.
    static const std::string EFFECTS;
    /// "keyEffectItem": one effect of a list.
    static const std::string EFFECT;
    /// "tagEffectSettingsHelper": the child node with an effect's apply
    /// options (HelperSettings).
    static const std::string HELPER_SETTINGS;
    /// "implName": the implementation that runs the effect.
    static const std::string IMPL_NAME;
};

} // namespace Orvane::PhotoCore
