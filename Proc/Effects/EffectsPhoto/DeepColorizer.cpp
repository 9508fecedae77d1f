#include "Proc/Effects/EffectsPhoto/DeepColorizer.h"

#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"

namespace Orvane::Proc {

namespace {

using Details::DeepNeuralMember;
using Details::Processor;
using Neural::ModelFileId;

class DeepColorizer final : public DeepNeuralMember<SettingsEffectDeepColorizer>
{
public:
    explicit DeepColorizer(const ICoreFactories* factories)
        : DeepNeuralMember<SettingsEffectDeepColorizer>(factories), m_processor(CreateProcessor())
    {
        // Grey in, colour out, at any size; the model's output is not scaled.
        SettingsEffectDeepNeuralProcessor settings = Processor(ModelFileId::Colorization101);
        settings.SetHasDynamicSize(true);
        settings.SetInputChannels(1);
        settings.SetOuputChannels(3);
        settings.SetDoNormalizeOuput(false);
        m_processor->SetSettings(settings);
    }

    void SetSettings(const SettingsEffectDeepColorizer& settings) override { m_settings = settings; }
    using DeepNeuralMember<SettingsEffectDeepColorizer>::SetSettings;

private:
    ~DeepColorizer() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override { m_processor->Process(frame); }

    boost::intrusive_ptr<IOneInputEffectVideo> m_processor;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepColorizerCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepColorizer(factories));
}

} // namespace Orvane::Proc
