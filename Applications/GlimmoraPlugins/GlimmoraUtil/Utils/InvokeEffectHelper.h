#pragma once

#include "GlimmoraUtilExport.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoCore {
class IEffectSettings;
}

namespace Orvane::Glimmora {

/// Reads and writes one numeric parameter of an effect by its name, so that
/// data files (presets, retouch settings) can name parameters. The effect
/// settings' reflection answers first; the shape masks of the vignette and
/// tilt-shift effects, which it does not reach, are read through a table of
/// this library:
/// @code
/// if (InvokeEffectHelper::MethodExists("Width", Proc::SettingsEffectVignette::CLASS_ID))
///     InvokeEffectHelper::InvokeSet("Width", vignette, 0.8);
/// @endcode
class GLIMMORAUTIL_EXPORT InvokeEffectHelper
{
public:
    /// Throws std::invalid_argument for a name that neither knows.
    static double InvokeGet(const std::string& name,
                            const boost::intrusive_ptr<const PhotoCore::IEffectSettings>& settings);
    static void InvokeSet(const std::string& name, const boost::intrusive_ptr<PhotoCore::IEffectSettings>& settings,
                          double value);
    /// Whether the parameter can be read and written; never throws.
    static bool MethodExists(const std::string& name, const std::string& classId);
};

} // namespace Orvane::Glimmora
