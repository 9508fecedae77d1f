#include "Proc/Effects/EffectsNN/DeepNeuralProcessor.h"

#include "ParamCore/SettingsEffectPad.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsNN/DeepNeuralBase.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralPredictor.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"

#include <utility>

namespace Orvane::Proc {

namespace {

typedef NN::DeepNeuralBase<IOneInputEffectVideo, SettingsEffectDeepNeuralProcessor> ProcessorBase;

/// How a frame is brought to the model's size and back.
enum SizeAdaptation : int32_t
{
    SIZE_ADAPTATION_NONE = 0,
    SIZE_ADAPTATION_PAD = 1,
    SIZE_ADAPTATION_RESIZE = 2,
};

bool SameParameters(const SettingsEffectDeepNeuralProcessor& a, const SettingsEffectDeepNeuralProcessor& b)
{
    return static_cast<const BaseSettingsNeural&>(a) == b && a.GetInputChannels() == b.GetInputChannels()
           && a.GetOutputChannels() == b.GetOutputChannels() && a.GetWidthLimit() == b.GetWidthLimit()
           && a.GetHeightLimit() == b.GetHeightLimit();
}

class DeepNeuralProcessor : public ProcessorBase
{
public:
    explicit DeepNeuralProcessor(const ICoreFactories* factories)
        : ProcessorBase(factories),
          m_predictor(
              m_effectFactory->CreateOneInputEffect(SettingsEffectDeepNeuralPredictor::CLASS_ID, ImplNames::DEFAULT))
    {
    }

protected:
    ~DeepNeuralProcessor() override = default;

    /// Every parameter is taken (channels and limits included), and a change
    /// makes the next frame choose its adaptation anew. Limits below 1 are
    /// refused and change nothing.
    void TakeSettings(const SettingsEffectDeepNeuralProcessor& settings) override
    {
        if (settings.GetWidthLimit() < 1 || settings.GetHeightLimit() < 1)
            NN::ThrowEffectError("Size limits must be positive");
        m_converter->SetSettings(
            SettingsColorspaceConverter(settings.GetInputChannels() == 3 ? PIX_FMT_BGR24 : PIX_FMT_GRAY8, true));
        if (SameParameters(m_settings, settings))
            return;
        m_settings = settings;
        m_lastFrame = Conf::FrameInfo();
        m_adaptation = SIZE_ADAPTATION_NONE;
    }

    void ProcessFrame(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const std::pair<uint32_t, uint32_t> size = PrepareSize(frame->GetFrameInfo());
        // A model of dynamic size takes the frame as it is.
        const SizeAdaptation adaptation = m_settings.GetHasDynamicSize() ? SIZE_ADAPTATION_NONE : m_adaptation;

        boost::intrusive_ptr<IDataVideo> working = frame->Copy(IDataVideo::COPY_MODE_SHARED);
        m_converter->Process(working);
        if (adaptation == SIZE_ADAPTATION_PAD)
            m_pad->Process(working);

        SettingsEffectDeepNeuralPredictor inner(static_cast<int>(size.first), static_cast<int>(size.second),
                                                m_settings.GetInputChannels());
        inner.SetMainOutputShape({1, m_settings.GetOutputChannels(), size.second, size.first});
        inner.SetImpl(m_settings.GetImpl());
        inner.SetHasDynamicSize(m_settings.GetHasDynamicSize());
        inner.SetSwapRB(m_settings.GetSwapRB());
        inner.SetDoNormalizeInput(m_settings.GetDoNormalizeInput());
        inner.SetDoNormalizeOuput(m_settings.GetDoNormalizeOutput());
        inner.SetModelId(m_settings.GetModelId());
        m_predictor->SetSettings(inner);
        m_predictor->Process(working);
        working.reset();

        const auto& predicted = dynamic_cast<const SettingsEffectDeepNeuralPredictor&>(m_predictor->GetSettingsBase());
        if (!predicted.GetResult())
            NN::ThrowEffectError("Predictor gave no frame");
        // A view of its own: the predictor's stored result keeps its window.
        boost::intrusive_ptr<IDataVideo> result = predicted.GetResult()->Copy(IDataVideo::COPY_MODE_VIEW);
        if (adaptation == SIZE_ADAPTATION_PAD)
            result->Crop(0, 0, m_lastFrame.width, m_lastFrame.height);
        else if (adaptation == SIZE_ADAPTATION_RESIZE)
            m_backResizer->Process(result);
        frame = result;
    }

private:
    /// The model input size for a frame, and the adaptation to it, chosen
    /// once per frame description.
    std::pair<uint32_t, uint32_t> PrepareSize(const Conf::FrameInfo& info)
    {
        if (m_settings.GetHasDynamicSize())
            return {info.width, info.height};
        const auto width = static_cast<uint32_t>(NN::GetProcessingSize(info.width, m_settings.GetWidthLimit()));
        const auto height = static_cast<uint32_t>(NN::GetProcessingSize(info.height, m_settings.GetHeightLimit()));
        if (info == m_lastFrame)
            return {width, height};

        m_lastFrame = info;
        const int64_t dw = int64_t(width) - info.width;
        const int64_t dh = int64_t(height) - info.height;
        if (dw == 0 && dh == 0) {
            m_adaptation = SIZE_ADAPTATION_NONE;
        } else if (dw > 0 && dh > 0) {
            m_adaptation = SIZE_ADAPTATION_PAD;
            if (!m_pad)
                m_pad = m_effectFactory->CreateOneInputEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT);
            m_pad->SetSettings(SettingsEffectPad(CropInfo(0, static_cast<uint32_t>(dw), 0, static_cast<uint32_t>(dh)),
                                                 SettingsEffectPad::MODE_REPLICATE));
        } else {
            m_adaptation = SIZE_ADAPTATION_RESIZE;
            if (!m_backResizer)
                m_backResizer = m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT);
            SettingsResizer resizer;
            resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT, m_lastFrame);
            resizer.resizeMethod = SettingsResizer::RESIZE_METHOD_BILINEAR;
            resizer.oddWidthAllowed = (info.width & 1) != 0;
            resizer.oddHeightAllowed = (info.height & 1) != 0;
            m_backResizer->SetSettings(resizer);
        }
        return {width, height};
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_predictor;
    boost::intrusive_ptr<IOneInputEffectVideo> m_pad;
    boost::intrusive_ptr<IOneInputEffectVideo> m_backResizer;
    Conf::FrameInfo m_lastFrame;
    SizeAdaptation m_adaptation = SIZE_ADAPTATION_NONE;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepNeuralProcessorCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepNeuralProcessor(factories));
}

} // namespace Orvane::Proc
