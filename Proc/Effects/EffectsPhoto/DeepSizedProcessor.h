#pragma once

#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"

namespace Orvane::Proc::Details {

/// The restorer of whole frames and the super-resolutor: one processor of a
/// model at a size limit.
template <class S>
class DeepSizedProcessor final : public DeepNeuralMember<S>
{
public:
    DeepSizedProcessor(const ICoreFactories* factories, Neural::ModelFileId model, int channels, int limit)
        : DeepNeuralMember<S>(factories), m_processor(this->CreateProcessor()), m_model(model),
          m_channels(channels), m_limit(limit)
    {
    }

    void SetSettings(const S& settings) override
    {
        this->AssignIfNeuralDiffers(settings);
        SettingsEffectDeepNeuralProcessor processor(m_channels, m_limit, m_limit);
        processor.SetModelId(m_model);
        m_processor->SetSettings(processor);
    }
    using DeepNeuralMember<S>::SetSettings;

private:
    ~DeepSizedProcessor() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override { m_processor->Process(frame); }

    boost::intrusive_ptr<IOneInputEffectVideo> m_processor;
    Neural::ModelFileId m_model;
    int m_channels;
    int m_limit;
};

} // namespace Orvane::Proc::Details
