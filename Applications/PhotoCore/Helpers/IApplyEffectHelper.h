#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <exception>
#include <vector>

namespace Orvane {
class Exception;
}

namespace Orvane::Proc {
class IDataVideo;
class IEffect;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

class IEffectSettings;
class IPhotoCoreShape;
class SettingsCore;

namespace Helpers {

/// What one effect needs beyond "create it, give it the frames": clamping a
/// crop, computing a large image at a reduced size, keeping the alpha that an
/// effect does not know about, writing back what the effect computed, making
/// the overlay shapes follow a geometric change, or turning a failure into the
/// editor's own error code. The core takes one helper per effect settings
/// object from ApplyEffectHelperFactory and calls it in this order:
/// @code
/// auto helper = helpers.Create(settings->GetEffectSettings().GetClassId());
/// helper->PrepareEffect(frames, settings, core);   // may set APPLY_PREPARE_ONLY: stop here
/// CoreUtil::ApplyEffect(...helper...);           // PrepareFrames, run, ProcessSettings
/// helper->PostprocessFrame(frames[0]);
/// helper->ProcessShape(shapes, frames[0], settings);
/// @endcode
/// A failure of the run goes through the CheckException that fits it; one
/// that returns makes the core go on as if the run had completed. A helper
/// serves one application on one thread; state it gathers (a kept alpha
/// plane, a size to restore) is read by its later calls, the mask run
/// included. The frame lists always hold at least one frame, the image first.
class GLIMMORAPHOTOCORE_EXPORT IApplyEffectHelper : public virtual IRefCountable
{
public:
    typedef std::vector<boost::intrusive_ptr<Proc::IDataVideo>> Frames;

    /// Before the effect exists: may change the settings (parameters and
    /// apply mode) and may throw.
    virtual void PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                               SettingsCore& core) const = 0;
    /// After the effect got its parameters, before it runs: may replace,
    /// convert or add frames.
    virtual void PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                               const SettingsCore& core) = 0;
    /// After a run that was not cancelled, on the first result frame.
    virtual void PostprocessFrame(boost::intrusive_ptr<Proc::IDataVideo>& frame) = 0;
    /// After the effect processed the frames: may copy what it computed into
    /// the core settings.
    virtual void ProcessSettings(SettingsCore& core, const boost::intrusive_ptr<Proc::IEffect>& effect) = 0;
    /// Moves, crops or rescales the overlay shapes to follow the image.
    virtual void ProcessShape(IPhotoCoreShape& shape, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                              boost::intrusive_ptr<IEffectSettings> settings) = 0;
    /// Called while the run's failure is being handled; throws (the same or a
    /// replacing exception) or returns.
    virtual void CheckException(const std::exception& error) const = 0;
    virtual void CheckException(const Exception& error) const = 0;

protected:
    IApplyEffectHelper() = default;
    IApplyEffectHelper(const IApplyEffectHelper&) = default;
    IApplyEffectHelper& operator=(const IApplyEffectHelper&) = default;
    ~IApplyEffectHelper() override;
};

} // namespace Helpers

} // namespace Orvane::PhotoCore
