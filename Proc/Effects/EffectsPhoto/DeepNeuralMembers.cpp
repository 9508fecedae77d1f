#include "Proc/Effects/EffectsPhoto/DeepNeuralMembers.h"

#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Neural/SettingsEffectDeepColorizer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepDenoiser.h"
#include "Proc/Settings/Neural/SettingsEffectDeepImageEnhancer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralFragmentor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorer.h"
#include "Proc/Settings/Neural/SettingsEffectDeepRestorerEx.h"
#include "Proc/Settings/Neural/SettingsEffectDeepSuperResolutor.h"

namespace Orvane::Proc {

namespace {

using Neural::ModelFileId;

/// A processor object for a model, otherwise at its defaults.
SettingsEffectDeepNeuralProcessor Processor(ModelFileId model)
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

/// The restorer of whole frames and the super-resolutor: one processor of a
/// model at a size limit.
template <class S>
class DeepSizedProcessor final : public DeepNeuralMember<S>
{
public:
    DeepSizedProcessor(const ICoreFactories* factories, ModelFileId model, int channels, int limit)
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
    ModelFileId m_model;
    int m_channels;
    int m_limit;
};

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

boost::intrusive_ptr<IOneInputEffectVideo> DeepColorizerCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepColorizer(factories));
}

boost::intrusive_ptr<IOneInputEffectVideo> DeepDenoiserCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepDenoiser(factories));
}

boost::intrusive_ptr<IOneInputEffectVideo> DeepImageEnhancerCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepImageEnhancer(factories));
}

boost::intrusive_ptr<IOneInputEffectVideo> DeepRestorerCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(
        new DeepSizedProcessor<SettingsEffectDeepRestorer>(factories, ModelFileId::DeepRestorerEntire, 1, 3072));
}

boost::intrusive_ptr<IOneInputEffectVideo> DeepRestorerExCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepRestorerEx(factories));
}

boost::intrusive_ptr<IOneInputEffectVideo> DeepSuperResolutorCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(
        new DeepSizedProcessor<SettingsEffectDeepSuperResolutor>(factories, ModelFileId::DeepSuperResolutor, 3, 4096));
}

} // namespace Orvane::Proc
