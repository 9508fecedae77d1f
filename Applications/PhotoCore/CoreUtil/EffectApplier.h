#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Core {
class IProgressController;
class PerformanceTimer;
} // namespace Orvane::Core

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
class IOneInputEffectVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

class IEffectSettings;
class SettingsCore;

namespace Helpers {
class IApplyEffectHelper;
}

namespace CoreUtil {

/// Runs one effect on a frame list: element 0 is the image and holds the
/// result afterwards, element 1 the second input of a two-input effect, a
/// variable-input effect reads them all; the list keeps its length.
///
/// Settings that name an implementation run exactly that one, and its
/// failure reaches the caller unchanged. Proc::ImplNames::DEFAULT tries every
/// implementation the effect factory lists for the class id, in order, until
/// one succeeds: each failure is logged as a warning, and when all failed
/// the first failure is rethrown. Every attempt starts from the list as the
/// caller gave it; an attempt that another may follow works on a copy of the
/// image, so that what a failed attempt (or its helper) did never reaches the
/// next one. No implementation listed: Proc::EffectException "Cannot find any
/// effect implementation for<class id>".
///
/// The helper (may be empty) prepares the frames before the run and takes
/// what the effect computed into `core` after it. Frames pass through the
/// uploader before a Proc::ImplNames::OGL implementation; the result passes
/// through the downloader after every implementation; both may be empty.
/// @code
/// CoreUtil::ApplyEffect(factories, frames, settings, core, helper, progress, timer, uploader, downloader);
/// @endcode
GLIMMORAPHOTOCORE_EXPORT void
ApplyEffect(const Proc::ICoreFactories* factories, std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames,
            const boost::intrusive_ptr<const IEffectSettings>& settings, SettingsCore& core,
            const boost::intrusive_ptr<Helpers::IApplyEffectHelper>& helper,
            const boost::intrusive_ptr<Core::IProgressController>& progress, Core::PerformanceTimer& timer,
            const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& uploader,
            const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& downloader);

} // namespace CoreUtil

} // namespace Orvane::PhotoCore
