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

/// One processing step outside the apply road, in one call: the effect that
/// belongs to the parameters' class id (Proc::ImplNames::DEFAULT) is created
/// through the factories' effect factory, given the parameters, run on the
/// frame and released. The frame reference may point at a new frame
/// afterwards. Nothing is caught: a class id that no effect serves throws from
/// the factory before the frame is touched, and a failing effect throws with
/// the frame as the effect left it. No state is shared between calls, so
/// threads may run steps at once on frames of their own. `timer` may be null;
/// nothing is recorded in it.
/// @code
/// PhotoCore::RunEffectWithSettings(factories, Proc::SettingsEffectCrop(x, y, width, height), preview, nullptr);
/// PhotoCore::RunEffectWithSettings(factories, Proc::SettingsEffectAlphaInserter(), frame, alpha, nullptr);
/// @endcode
GLIMMORAPHOTOCORE_EXPORT void RunEffectWithSettings(const Proc::ICoreFactories* factories,
                                                    const Proc::Settings& settings,
                                                    boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                    Core::PerformanceTimer* timer);

/// The same for a two-input effect; the result is left in `first` (for the
/// alpha inserter `first` with `second` as its alpha, for the image blender
/// `second` laid over `first`).
GLIMMORAPHOTOCORE_EXPORT void RunEffectWithSettings(const Proc::ICoreFactories* factories,
                                                    const Proc::Settings& settings,
                                                    boost::intrusive_ptr<Proc::IDataVideo>& first,
                                                    boost::intrusive_ptr<Proc::IDataVideo>& second,
                                                    Core::PerformanceTimer* timer);

} // namespace Orvane::PhotoCore
