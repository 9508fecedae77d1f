#include "Proc/Effects/EffectsPhoto/DeepLumaUpscaler.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Proc/Effects/EffectsPhoto/DeepNeuralMember.h"
#include "Proc/Settings/Neural/SettingsEffectDeepLumaUpscaler.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

class DeepLumaUpscaler final : public Details::DeepNeuralMember<SettingsEffectDeepLumaUpscaler>
{
public:
    explicit DeepLumaUpscaler(const ICoreFactories* factories)
        : Details::DeepNeuralMember<SettingsEffectDeepLumaUpscaler>(factories),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          m_processor(CreateProcessor())
    {
    }

    void SetSettings(const SettingsEffectDeepLumaUpscaler& settings) override
    {
        m_settings = settings;
        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_YUV444P, true));
        SettingsEffectDeepNeuralProcessor processor(1, 5184, 5184);
        processor.SetModelId(Neural::ModelFileId::DeepLumaUpscaler);
        m_processor->SetSettings(processor);
    }
    using Details::DeepNeuralMember<SettingsEffectDeepLumaUpscaler>::SetSettings;

private:
    ~DeepLumaUpscaler() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const boost::intrusive_ptr<IDataVideo> input = frame;
        m_converter->Process(frame);
        // The converter hands back the caller's own frame when it is already
        // in the format: the luma is written into a copy.
        if (frame == input)
            frame = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        boost::intrusive_ptr<IDataVideo> luma = m_frameFactory->Create(PIX_FMT_GRAY8, info);
        CopyPlane(boost::intrusive_ptr<const IDataVideo>(frame)->GetReadOnlyPlane(0), luma->GetWritablePlane(0));
        m_processor->Process(luma);
        CopyLuma(luma, frame);
    }

    /// The processor gives the grey picture back as three equal channels:
    /// each pixel's middle byte (green in either order) is its luma, copied
    /// pixel for pixel rather than byte for byte.
    static void CopyLuma(const boost::intrusive_ptr<const IDataVideo>& result, const boost::intrusive_ptr<IDataVideo>& frame)
    {
        const PixFmtDescription* description = PixFmtDescription::Find(result->GetPixFmt());
        const uint32_t pixel = description ? description->GetPlanWidthSize(1, 0) : 1;
        const uint32_t channel = pixel >= 3 ? 1 : 0;
        const Details::PlaneTemplate<1> source = result->GetReadOnlyPlane(0);
        const Details::PlaneTemplate<0> target = frame->GetWritablePlane(0);
        const uint32_t width = std::min(target.GetWidth(), source.GetWidth() / pixel);
        const uint32_t height = std::min(target.GetHeight(), source.GetHeight());
        for (uint32_t y = 0; y < height; ++y) {
            const uint8_t* in = source.GetOffsetPtr(0, y) + channel;
            uint8_t* out = target.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < width; ++x)
                out[x] = in[size_t(x) * pixel];
        }
    }

    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_processor;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DeepLumaUpscalerCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DeepLumaUpscaler(factories));
}

} // namespace Orvane::Proc
