#pragma once

#include "Applications/PhotoCore/Helpers/IApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::Core {
class PerformanceTimer;
}

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::PhotoCore {

class IPhotoCoreUndo;

namespace Helpers {

/// The helper that changes nothing: every stage does nothing and both
/// CheckException rethrow the failure being handled, so that it reaches the
/// core's error handling. It keeps the core's factories, timer and undo
/// engine for the helpers built on it; it owns none of them, and it keeps the
/// creator's undo pointer by reference, since the core sets that pointer only
/// when a session loads.
class GLIMMORAPHOTOCORE_EXPORT ApplyEffectHelperBase : public virtual IApplyEffectHelper
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    typedef boost::intrusive_ptr<IPhotoCoreUndo> UndoPtr;

    ApplyEffectHelperBase(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);
    ApplyEffectHelperBase(const ApplyEffectHelperBase&) = delete;
    ApplyEffectHelperBase& operator=(const ApplyEffectHelperBase&) = delete;

    void PrepareEffect(const Frames& frames, boost::intrusive_ptr<IEffectSettings> settings,
                       SettingsCore& core) const override;
    void PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                       const SettingsCore& core) override;
    void PostprocessFrame(boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void ProcessSettings(SettingsCore& core, const boost::intrusive_ptr<Proc::IEffect>& effect) override;
    void ProcessShape(IPhotoCoreShape& shape, const boost::intrusive_ptr<const Proc::IDataVideo>& frame,
                      boost::intrusive_ptr<IEffectSettings> settings) override;
    void CheckException(const std::exception& error) const override;
    void CheckException(const Exception& error) const override;

protected:
    /// The undo engine's index of the current step.
    static constexpr uint32_t CURRENT_STEP = 0xFFFFFFFF;

    ~ApplyEffectHelperBase() override;

    const Proc::ICoreFactories* GetFactories() const { return m_factories; }
    Core::PerformanceTimer& GetTimer() const { return m_timer; }
    const UndoPtr& GetUndo() const { return m_undo; }

private:
    RefCountImpl m_refCount;
    const Proc::ICoreFactories* const m_factories;
    Core::PerformanceTimer& m_timer;
    const UndoPtr& m_undo;
};

} // namespace Helpers

} // namespace Orvane::PhotoCore
