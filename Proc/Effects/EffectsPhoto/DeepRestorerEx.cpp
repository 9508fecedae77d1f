#include "Proc/Effects/EffectsPhoto/DeepRestorerEx.h"

#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"

namespace Orvane::Proc {

namespace {

using Details::DeepNeuralMember;
using Details::Processor;
using Neural::ModelFileId;

class DeepRestorerEx final : public DeepNeuralMember<SettingsEffectDeepRestorerEx>
{
public:
    explicit DeepRestorerEx(const ICoreFactories* factories)
        : DeepNeuralMember<SettingsEffectDeepRestorerEx>(factories),
          m_fragmentor(m_effectFactory->CreateOneInputEffect(SettingsEffectDeepNeuralFragmentor::CLASS_ID,
                                                             ImplNames::DEFAULT))
    {
    }

    void SetSettings(const SettingsEffectDeepRestorerEx& settings) override
    {
        AssignIfNeuralDiffers(settings);
        SettingsEffectDeepNeuralFragmentor fragmentor(256, 256, 1, settings.GetOverlapX(), settings.GetOverlapY(),
                                                      settings.GetCropInfo());
        fragmentor.SetModelId(ModelFileId::DeepRestorer);
        m_fragmentor->SetSettings(fragmentor);
    }
    using DeepNeuralMember<SettingsEffectDeepRestorerEx>::SetSettings;

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        m_fragmentor->SetProgressController(controller);
    }

private:
    ~DeepRestorerEx() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override { m_fragmentor->Process(frame); }

    boost::intrusive_ptr<IOneInputEffectVideo> m_fragmentor;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepRestorerExCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepRestorerEx(factories));
}

} // namespace Orvane::Proc
