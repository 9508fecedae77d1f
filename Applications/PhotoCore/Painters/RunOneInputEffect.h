#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Core {
class PerformanceTimer;
}

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
class Settings;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

/// Runs the one-input effect that `settings` describes on `frame`, as
/// RunEffectWithSettings does: a new effect every call, nothing caught, the
/// frame reference possibly pointing at a new frame afterwards. Painters use
/// it for one-off conversions; a caller that runs one effect again and again
/// keeps an effect of its own instead. `timer` has no effect on the result.
/// @code
/// PhotoCore::RunOneInputEffect(factories, Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true), frame);
/// @endcode
GLIMMORAPHOTOCORE_EXPORT void RunOneInputEffect(const Proc::ICoreFactories* factories, const Proc::Settings& settings,
                                                boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                Core::PerformanceTimer* timer = nullptr);

} // namespace Orvane::PhotoCore
