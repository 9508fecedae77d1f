#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <string>

namespace Orvane::PhotoCore {

/// The core's drawing interface. For now the names under which tools hand
/// their effect packages to it: the core treats some packages by name (neural
/// enhance and denoise and the old-photo restoration run apart from all
/// others, copy and paste reports its own statistics, the reset package resets
/// every effect).
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreDrawer
{
public:
    /// The empty name: a package without a name compares equal to it.
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_NONE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_ADJUST;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_ENHANCE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_WHITE_BALANCE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_COPYPASTE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_EFFECTS;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_REMOVE_BACKGROUND;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RETOUCH;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_RETOUCH;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_ROTATE;
    static const std::string VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESIZE;
    static const std::string VAL_CUSTOM_FRAME_SETTINGS_NAME_COLLAGE;
};

} // namespace Orvane::PhotoCore
