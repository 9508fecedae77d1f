#include "Proc/Effects/EffectsNN/DeepNeuralPredictor.h"

#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsNN/DeepNeuralBase.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

typedef NN::DeepNeuralBase<IOneInputEffectVideo, SettingsEffectDeepNeuralPredictor> PredictorBase;

class DeepNeuralPredictor : public PredictorBase
{
public:
    explicit DeepNeuralPredictor(const ICoreFactories* factories)
        : PredictorBase(factories),
          m_resizer(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {
    }

protected:
    ~DeepNeuralPredictor() override = default;

    /// Only a change of the model part is taken; the model is loaded before
    /// anything changes, so a model that fails to load leaves the effect as it
    /// was.
    void TakeSettings(const SettingsEffectDeepNeuralPredictor& settings) override
    {
        if (static_cast<const BaseSettingsDeepNeuralModel&>(m_settings) == settings)
            return;
        std::shared_ptr<const Neural::IDeepNeuralModel> model =
            settings.IsValid() ? LoadModel(settings.GetModelId()) : nullptr;
        m_settings = settings;
        m_model = std::move(model);

        SettingsResizer resizer;
        resizer.resizeMethod = SettingsResizer::RESIZE_METHOD_BILINEAR;
        resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT,
                              Conf::FrameInfo(static_cast<uint32_t>(std::max(m_settings.GetInputWidth(), 0)),
                                              static_cast<uint32_t>(std::max(m_settings.GetInputHeight(), 0)), 1, 1));
        // The model's input size is exact, odd or not.
        resizer.oddWidthAllowed = true;
        resizer.oddHeightAllowed = true;
        m_resizer->SetSettings(resizer);
        // The frames fed to the model follow the current channel count.
        m_converter->SetSettings(
            SettingsColorspaceConverter(m_settings.GetInputChannels() == 3 ? PIX_FMT_BGR24 : PIX_FMT_GRAY8, true));
    }

    /// Works on its own reference: the caller's frame stays as it was, and
    /// its pixels are only read.
    void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        boost::intrusive_ptr<IDataVideo> working = frame;
        if (!m_settings.GetHasDynamicSize())
            m_resizer->Process(working);
        m_converter->Process(working);
        const Conf::FrameInfo info = working->GetFrameInfo();

        const int outputChannels = OutputChannels();
        const auto presetId = static_cast<Neural::ModelPreset::PresetId>(2 * (m_settings.GetInputChannels() == 1)
                                                                         + (outputChannels == 1));
        const PixFmt outputFormat = outputChannels == 1 ? PIX_FMT_GRAY8 : PIX_FMT_BGR24;
        boost::intrusive_ptr<IDataVideo> result = RunModel(
            working, presetId, [&]() { return m_frameFactory->Create(outputFormat, info); },
            [this](Neural::ModelPreset& preset) {
                preset.inputs.front().normalize = m_settings.GetDoNormalizeInput() ? 1 : 0;
                preset.outputs.front().normalize = m_settings.GetDoNormalizeOutput() ? 1 : 0;
            });
        m_settings.SetResult(std::move(result));
    }

private:
    /// The second value of the main output shape; a shape without one gives
    /// the input's channel count.
    int OutputChannels() const
    {
        const BaseSettingsDeepNeuralModel::Shape shape = m_settings.GetMainOutputShape();
        return shape.size() > 1 ? static_cast<int>(shape[1]) : m_settings.GetInputChannels();
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_resizer;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepNeuralPredictorCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepNeuralPredictor(factories));
}

} // namespace Orvane::Proc
