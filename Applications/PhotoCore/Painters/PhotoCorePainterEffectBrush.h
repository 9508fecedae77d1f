#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBrush.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrush.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/PixFmt.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>

namespace Orvane::Proc {
class IOneInputEffectVideo;
}

namespace Orvane::PhotoCore::Painters {

/// The painter of the brush tools that apply effects where the user paints:
/// the stroke paints a selection, and every settings update runs the effects
/// on the result so far, over the whole image or only in a window of the
/// brush's size around the last point, and hands the result to the callback.
/// Everything runs on the caller's thread.
/// @code
/// PhotoCorePainterEffectBrush painter(initializer);
/// painter.PaintXY(40, 40);
/// painter.ApplyEffects(effects, [](const auto& frame) { show(frame); }, false);
/// painter.Commit(false); // the last result becomes a new undo step
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterEffectBrush : public PhotoCorePainterSelBrush
{
public:
    /// Throws std::invalid_argument when the painter settings are not
    /// effect-brush settings.
    explicit PhotoCorePainterEffectBrush(const Initializer& initializer);
    ~PhotoCorePainterEffectBrush() override;

    /// Runs the effects on the accumulated result and calls the callback
    /// with it; does nothing when the selection lies only on transparent
    /// pixels. Failures propagate and leave the result as it was.
    void ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool deferred) override;
    /// Stores the last result, if there is one, as a new undo step.
    void Commit(bool force) override;

    const boost::intrusive_ptr<Proc::IDataVideo>& GetResultFrame() const { return m_resultFrame; }
    const SettingsCore& GetState() const { return m_state; }

private:
    /// Runs the chosen effects on a frame (in and out) with a mask window.
    using RunEffects = std::function<void(boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                          const boost::intrusive_ptr<Proc::IDataVideo>& mask)>;

    boost::intrusive_ptr<Proc::IDataVideo> ApplyWhole(const RunEffects& run) const;
    boost::intrusive_ptr<Proc::IDataVideo> ApplyLocal(const RunEffects& run, int x, int y) const;
    /// Brings a frame the effects converted back to the result's format.
    void RestoreFormat(boost::intrusive_ptr<Proc::IDataVideo>& frame, PixFmt format) const;

    boost::intrusive_ptr<const SettingsPainterEffectBrush> m_effectSettings;
    SettingsCore m_state;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_singleEffect;
    boost::intrusive_ptr<Proc::IDataVideo> m_resultFrame;
};

} // namespace Orvane::PhotoCore::Painters
