#pragma once

#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Neural/Interfaces/NeuralIds.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc::Details {

/// A processor object for a model, otherwise at its defaults.
inline SettingsEffectDeepNeuralProcessor Processor(Neural::ModelFileId model)
{
    SettingsEffectDeepNeuralProcessor settings;
    settings.SetModelId(model);
    return settings;
}

/// A neural effect over sub-effects of the neural-network module. The
/// settings never count as empty, so every frame reaches the processing.
template <class S>
class DeepNeuralMember : public EffectBaseOneInput<S>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit DeepNeuralMember(const ICoreFactories* factories) : EffectBaseOneInput<S>(factories) {}

protected:
    ~DeepNeuralMember() override = default;

    boost::intrusive_ptr<IOneInputEffectVideo> CreateProcessor()
    {
        return this->m_effectFactory->CreateOneInputEffect(SettingsEffectDeepNeuralProcessor::CLASS_ID,
                                                           ImplNames::DEFAULT);
    }

    /// The comparing form: a neural part equal to the held one keeps the
    /// held object (the sub-effects are configured from the argument anyway).
    void AssignIfNeuralDiffers(const S& settings)
    {
        if (static_cast<const BaseSettingsNeural&>(settings) == static_cast<const BaseSettingsNeural&>(this->m_settings))
            return;
        this->Reset();
        this->m_settings = settings;
    }

private:
    RefCountImpl m_refCount;
};

} // namespace Orvane::Proc::Details
