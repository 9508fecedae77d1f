#include "Proc/Effects/EffectsPhoto/DeepImageEnhancer.h"

#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Settings/Neural/SettingsEffectDeepImageEnhancer.h"

namespace Orvane::Proc {

namespace {

using Details::DeepNeuralMember;
using Details::Processor;
using Neural::ModelFileId;

class DeepImageEnhancer final : public DeepNeuralMember<SettingsEffectDeepImageEnhancer>
{
public:
    explicit DeepImageEnhancer(const ICoreFactories* factories)
        : DeepNeuralMember<SettingsEffectDeepImageEnhancer>(factories), m_processor(CreateProcessor())
    {
    }

    void SetSettings(const SettingsEffectDeepImageEnhancer& settings) override
    {
        m_settings = settings;
        SettingsEffectDeepNeuralProcessor processor;
        processor.SetHasDynamicSize(true);
        processor.SetImpl(Neural::ImplName(1));
        processor.SetModelId(ModelFileId::ImageEnhancement);
        m_processor->SetSettings(processor);
    }
    using DeepNeuralMember<SettingsEffectDeepImageEnhancer>::SetSettings;

private:
    ~DeepImageEnhancer() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override { m_processor->Process(frame); }

    boost::intrusive_ptr<IOneInputEffectVideo> m_processor;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepImageEnhancerCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepImageEnhancer(factories));
}

} // namespace Orvane::Proc
