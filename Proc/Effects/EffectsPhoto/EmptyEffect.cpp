#include "Proc/Effects/EffectsPhoto/EmptyEffect.h"

#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectEmpty.h"

namespace Orvane::Proc {

namespace {

/// Its settings are always empty, so the base hands every frame back before
/// this effect is reached.
class EmptyEffect : public EffectBaseOneInput<SettingsEffectEmpty>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit EmptyEffect(const ICoreFactories* factories) : EffectBaseOneInput<SettingsEffectEmpty>(factories) {}

protected:
    ~EmptyEffect() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& /*frame*/) override {}

private:
    RefCountImpl m_refCount;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> EmptyCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new EmptyEffect(factories));
}

} // namespace Orvane::Proc
