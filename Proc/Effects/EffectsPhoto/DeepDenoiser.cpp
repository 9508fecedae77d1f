#include "Proc/Effects/EffectsPhoto/DeepDenoiser.h"

#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"

namespace Orvane::Proc {

namespace {

using Details::DeepNeuralMember;
using Details::Processor;
using Neural::ModelFileId;

class DeepDenoiser final : public DeepNeuralMember<SettingsEffectDeepDenoiser>
{
public:
    explicit DeepDenoiser(const ICoreFactories* factories)
        : DeepNeuralMember<SettingsEffectDeepDenoiser>(factories), m_denoiser(CreateProcessor()),
          m_deblurer(CreateProcessor())
    {
    }

    void SetSettings(const SettingsEffectDeepDenoiser& settings) override
    {
        m_settings = settings;
        m_denoiser->SetSettings(Processor(ModelFileId::DeepDenoiser));
        m_deblurer->SetSettings(Processor(ModelFileId::DeepDeblurer));
    }
    using DeepNeuralMember<SettingsEffectDeepDenoiser>::SetSettings;

private:
    ~DeepDenoiser() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        m_denoiser->Process(frame);
        m_deblurer->Process(frame);
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_denoiser;
    boost::intrusive_ptr<IOneInputEffectVideo> m_deblurer;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepDenoiserCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepDenoiser(factories));
}

} // namespace Orvane::Proc
