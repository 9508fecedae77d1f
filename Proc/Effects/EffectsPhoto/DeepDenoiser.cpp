#include "Proc/Effects/EffectsPhoto/DeepDenoiser.h"

#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Neural/Interfaces/IDeepNeuralFactory.h"
#include "Proc/Neural/NeuralException.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"

#include <glog/logging.h>

namespace Orvane::Proc {

namespace {

using Details::DeepNeuralMember;
using Details::Processor;
using Neural::ModelFileId;

class DeepDenoiser final : public DeepNeuralMember<SettingsEffectDeepDenoiser>
{
public:
    explicit DeepDenoiser(const ICoreFactories* factories)
        : DeepNeuralMember<SettingsEffectDeepDenoiser>(factories),
          m_denoiser(CreateProcessor()),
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
        if (IsDeblurerInstalled())
            m_deblurer->Process(frame);
    }

    /// The denoising pass is the real work: without its model the deblurring
    /// pass is left out, said once, rather than failing the whole effect.
    bool IsDeblurerInstalled()
    {
        IDeepNeuralFactory* models = m_factories->GetNeuralFactory();
        if (models == nullptr)
            return true;
        try {
            models->Create(ModelFileId::DeepDeblurer);
            return true;
        } catch (const Neural::NeuralException& e) {
            const Neural::NeuralError* code = boost::get_error_info<Neural::TagNeuralErrorCode>(e);
            if (code == nullptr || *code != Neural::NeuralError::ModelFileNotFound)
                throw;
        }
        if (!m_warned)
            LOG(WARNING) << "The deblurring model is not installed: the denoiser leaves out its deblurring pass";
        m_warned = true;
        return false;
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_denoiser;
    boost::intrusive_ptr<IOneInputEffectVideo> m_deblurer;
    bool m_warned = false;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepDenoiserCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepDenoiser(factories));
}

} // namespace Orvane::Proc
