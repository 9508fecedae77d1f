#include "Applications/PhotoCore/Helpers/ApplyEffectHelperBase.h"

#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffect.h"
#include "XylException/Exception.h"

namespace Orvane::PhotoCore::Helpers {

ApplyEffectHelperBase::ApplyEffectHelperBase(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                                             const UndoPtr& undo)
    : m_factories(factories), m_timer(timer), m_undo(undo)
{
}

ApplyEffectHelperBase::~ApplyEffectHelperBase() = default;

void ApplyEffectHelperBase::PrepareEffect(const Frames&, boost::intrusive_ptr<IEffectSettings>, SettingsCore&) const
{
}

void ApplyEffectHelperBase::PrepareFrames(Frames&, boost::intrusive_ptr<const IEffectSettings>, const SettingsCore&)
{
}

void ApplyEffectHelperBase::PostprocessFrame(boost::intrusive_ptr<Proc::IDataVideo>&)
{
}

void ApplyEffectHelperBase::ProcessSettings(SettingsCore&, const boost::intrusive_ptr<Proc::IEffect>&)
{
}

void ApplyEffectHelperBase::ProcessShape(IPhotoCoreShape&, const boost::intrusive_ptr<const Proc::IDataVideo>&,
                                         boost::intrusive_ptr<IEffectSettings>)
{
}

void ApplyEffectHelperBase::CheckException(const std::exception&) const
{
    throw;
}

void ApplyEffectHelperBase::CheckException(const Exception&) const
{
    throw;
}

} // namespace Orvane::PhotoCore::Helpers
