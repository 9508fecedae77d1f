#include "Proc/Effects/EffectsPhoto/DeepEnhancer.h"

#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Neural/CreateNeural.h"
#include "Proc/Neural/NeuralBase.h"
#include "Proc/Neural/NeuralResult.h"
#include "Proc/Settings/Neural/SettingsEffectDeepEnhancer.h"

#include <algorithm>
#include <cstdint>

namespace Orvane::Proc {

namespace {

using Details::Processor;
using Neural::ModelFileId;

/// Mean levels up to this one count as dark.
constexpr uint64_t kDarkLimit = 77;
/// The blend's opacity falls from this level as the photo gets brighter ...
constexpr double kBlendBase = 255.0;
/// ... but never below this one.
constexpr int kLowestAlpha = 127;

class DeepEnhancer final : public Details::DeepNeuralMember<SettingsEffectDeepEnhancer>
{
public:
    explicit DeepEnhancer(const ICoreFactories* factories)
        : Details::DeepNeuralMember<SettingsEffectDeepEnhancer>(factories),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          m_processor(CreateProcessor()),
          m_blender(m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    void SetSettings(const SettingsEffectDeepEnhancer& settings) override
    {
        AssignIfNeuralDiffers(settings);
        Configure();
    }
    using Details::DeepNeuralMember<SettingsEffectDeepEnhancer>::SetSettings;

private:
    ~DeepEnhancer() override = default;

    /// The integer mean of plane 0 of the frame as the converter makes it,
    /// measured on a copy; a plane without bytes has level 0.
    static uint64_t MeanPlaneLevel(const boost::intrusive_ptr<IDataVideo>& frame,
                                   const boost::intrusive_ptr<IOneInputEffectVideo>& converter)
    {
        boost::intrusive_ptr<IDataVideo> copy = frame->Copy(IDataVideo::COPY_MODE_SHARED);
        converter->Process(copy);
        const Details::PlaneTemplate<1> plane = boost::intrusive_ptr<const IDataVideo>(copy)->GetReadOnlyPlane(0);
        const uint64_t width = plane.GetWidth();
        const uint64_t rows = plane.GetHeight();
        if (width == 0 || rows == 0)
            return 0;
        uint64_t sum = 0;
        if (plane.GetPitch() == int64_t(width)) {
            sum = Sum(plane.GetData(), width * rows);
        } else {
            for (uint64_t y = 0; y < rows; ++y)
                sum += Sum(plane.GetData() + int64_t(y) * plane.GetPitch(), width);
        }
        return sum / (width * rows);
    }

    static uint64_t Sum(const uint8_t* bytes, uint64_t count)
    {
        uint64_t sum = 0;
        for (uint64_t i = 0; i < count; ++i)
            sum += bytes[i];
        return sum;
    }

    void Configure()
    {
        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
        m_processor->SetSettings(Processor(ModelFileId::DeepEnhancerJedi));
        m_changedWhileProcessing = false;
    }

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        // A hazy frame switches the model and a blended one the converter:
        // the next frame must not be measured or enhanced by what the last
        // one left.
        if (m_changedWhileProcessing)
            Configure();

        const uint64_t level = MeanPlaneLevel(frame, m_converter);
        if (level <= kDarkLimit) {
            m_processor->Process(frame);
            return;
        }

        m_changedWhileProcessing = true;
        const std::shared_ptr<Neural::NeuralBase> haze =
            Neural::CreateNeural(Neural::NeuralType::HazeDetector, m_settings.GetImpl(), m_factories);
        if (haze->Process(frame)->GetBool()) {
            m_processor->SetSettings(Processor(ModelFileId::DeepEnhancerSyth));
            m_processor->Process(frame);
            return;
        }

        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_BGR24, true));
        m_converter->Process(frame);
        boost::intrusive_ptr<IDataVideo> enhanced = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        m_processor->Process(enhanced);
        SettingsEffectImageBlender blend;
        blend.SetAlpha(std::max(static_cast<int>(kBlendBase - double(level)), kLowestAlpha));
        blend.SetBlendAlphaMode(SettingsEffectImageBlender::BLEND_ALPHA_CHANNEL);
        m_blender->SetSettings(blend);
        m_blender->Process(frame, enhanced);
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_processor;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    bool m_changedWhileProcessing = false;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepEnhancerCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepEnhancer(factories));
}

} // namespace Orvane::Proc
