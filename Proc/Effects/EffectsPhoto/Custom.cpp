#include "Proc/Effects/EffectsPhoto/Custom.h"

#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectCustom.h"

namespace Orvane::Proc {

namespace {

class Custom : public EffectBaseOneInput<SettingsEffectCustom>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit Custom(const ICoreFactories* factories) : EffectBaseOneInput<SettingsEffectCustom>(factories) {}

protected:
    ~Custom() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const auto function = m_settings.GetFunctor();
        function(frame);
    }

private:
    RefCountImpl m_refCount;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CustomCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new Custom(factories));
}

} // namespace Orvane::Proc
