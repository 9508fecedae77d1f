#include "Proc/Effects/EffectsPhoto/AutoEnhance.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ParamCore/SettingsEffectColorBalance.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Effects/EffectsPhoto/Details/MixAlpha.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectAutoEnhance.h"
#include "Proc/Settings/Tone/SettingsEffectCLAHE.h"
#include "Proc/Settings/Tone/SettingsEffectColorBalanceAuto.h"

namespace Orvane::Proc {

namespace {

SettingsEffectImageBlender Blend(int alpha)
{
    SettingsEffectImageBlender settings;
    settings.SetAlpha(alpha);
    settings.SetBlendAlphaMode(SettingsEffectImageBlender::BLEND_ALPHA_CHANNEL);
    return settings;
}

SettingsEffectColorBalance Gamma(int gamma)
{
    SettingsEffectColorBalance settings;
    settings.SetGamma(gamma);
    return settings;
}

class AutoEnhance : public EffectBaseOneInput<SettingsEffectAutoEnhance>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit AutoEnhance(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectAutoEnhance>(factories),
          m_alphaExtractor(OneInput(SettingsEffectAlphaExtractor::CLASS_ID)),
          m_alphaInserter(
              m_effectFactory->CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT)),
          m_blender(m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          m_blur(OneInput(SettingsEffectBlur::CLASS_ID)),
          m_contrastLimiter(OneInput(SettingsEffectCLAHE::CLASS_ID)),
          m_colorBalance(OneInput(SettingsEffectColorBalance::CLASS_ID)),
          m_autoColorBalance(OneInput(SettingsEffectColorBalanceAuto::CLASS_ID)),
          m_extraAlphaExtractor(OneInput(SettingsEffectExtraAlphaExtractor::CLASS_ID)),
          m_outputConverter(OneInput(SettingsColorspaceConverter::CLASS_ID)),
          m_workingConverter(OneInput(SettingsColorspaceConverter::CLASS_ID))
    {
        m_workingConverter->SetSettings(SettingsColorspaceConverter(PIX_FMT_YUV444P, true));
        m_blender->SetSettings(Blend(127));
        m_contrastLimiter->SetSettings(SettingsEffectCLAHE(2.0));
    }

protected:
    ~AutoEnhance() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (frame->GetPixFmt() != m_lastFormat) {
            m_lastFormat = frame->GetPixFmt();
            m_outputConverter->SetSettings(SettingsColorspaceConverter(m_lastFormat, true));
        }
        boost::intrusive_ptr<IDataVideo> alpha = frame;
        const PixFmtDescription* description = PixFmtDescription::Find(m_lastFormat);
        const bool hasAlpha = description && (description->GetFlags() & 8) != 0;
        if (hasAlpha)
            m_alphaExtractor->Process(alpha);

        if (m_settings.IsIntensityDefault()) {
            Enhance(frame);
            m_outputConverter->Process(frame);
        } else {
            const boost::intrusive_ptr<const IDataVideo> original = frame;
            Enhance(frame);
            m_blender->SetSettings(Blend(Details::MixAlpha(m_settings.GetIntensity())));
            m_outputConverter->Process(frame);
            m_blender->Process(frame, original);
        }
        if (hasAlpha)
            m_alphaInserter->Process(frame, alpha);
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> OneInput(const std::string& classId) const
    {
        return m_effectFactory->CreateOneInputEffect(classId, ImplNames::DEFAULT);
    }

    /// The enhancement proper; the frame comes back in planar YUV 4:4:4.
    void Enhance(boost::intrusive_ptr<IDataVideo>& frame)
    {
        const boost::intrusive_ptr<const IDataVideo> input = frame;
        // Equalised luma with the photo's own chroma.
        boost::intrusive_ptr<IDataVideo> working = input->Copy(IDataVideo::COPY_MODE_DEEP);
        m_workingConverter->Process(working);
        boost::intrusive_ptr<IDataVideo> mask = m_frameFactory->Create(PIX_FMT_GRAY8, working->GetFrameInfo());
        CopyPlane(boost::intrusive_ptr<const IDataVideo>(working)->GetReadOnlyPlane(0), mask->GetWritablePlane(0));
        boost::intrusive_ptr<IDataVideo> equalised = mask->Copy(IDataVideo::COPY_MODE_DEEP);
        m_contrastLimiter->Process(equalised);
        CopyPlane(boost::intrusive_ptr<const IDataVideo>(equalised)->GetReadOnlyPlane(0), working->GetWritablePlane(0));

        // The mask of the bright parts, softened.
        m_colorBalance->SetSettings(Gamma(-30));
        m_colorBalance->Process(mask);
        const Details::PlaneTemplate<0> maskPlane = mask->GetWritablePlane(0);
        for (uint32_t y = 0; y < maskPlane.GetHeight(); ++y) {
            uint8_t* row = maskPlane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < maskPlane.GetWidth(); ++x)
                row[x] = row[x] >= 40 ? 255 : 0;
        }
        SettingsEffectBlur blur(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
        blur.SetAlgorithm(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
        blur.SetDevX(100.0);
        blur.SetDevY(100.0);
        blur.SetKernelLength(2);
        m_blur->SetSettings(blur);
        m_blur->Process(mask);

        // Darker and lighter copies, half and half over the equalised one.
        boost::intrusive_ptr<IDataVideo> darker = input->Copy(IDataVideo::COPY_MODE_DEEP);
        m_colorBalance->SetSettings(Gamma(-25));
        m_colorBalance->Process(darker);
        boost::intrusive_ptr<IDataVideo> lighter = input->Copy(IDataVideo::COPY_MODE_DEEP);
        m_colorBalance->SetSettings(Gamma(25));
        m_colorBalance->Process(lighter);
        // The final mix of the previous frame may have left another alpha.
        m_blender->SetSettings(Blend(127));
        m_blender->Process(lighter, darker);
        m_workingConverter->Process(lighter);
        m_blender->Process(working, lighter);

        // A colour-balanced copy that takes the darker copy where the mask is bright.
        boost::intrusive_ptr<IDataVideo> balanced = input->Copy(IDataVideo::COPY_MODE_DEEP);
        m_colorBalance->SetSettings(Gamma(5));
        m_colorBalance->Process(balanced);
        SettingsEffectColorBalanceAuto exposure;
        exposure.SetExposure(10);
        m_autoColorBalance->SetSettings(exposure);
        m_autoColorBalance->Process(balanced);

        boost::intrusive_ptr<IDataVideo> chromaMask = mask;
        m_extraAlphaExtractor->SetSettings(SettingsEffectExtraAlphaExtractor(m_lastFormat));
        m_extraAlphaExtractor->Process(chromaMask);
        darker->SetPlane(GetPlanesCount(darker), boost::intrusive_ptr<const IDataVideo>(mask)->GetReadOnlyPlane(0));
        darker->SetPlane(GetPlanesCount(darker),
                         boost::intrusive_ptr<const IDataVideo>(chromaMask)->GetReadOnlyPlane(0));
        m_blender->SetSettings(Blend(SettingsEffectImageBlender().GetAlpha()));
        m_blender->Process(balanced, darker);

        m_blender->SetSettings(Blend(127));
        m_workingConverter->Process(balanced);
        m_blender->Process(working, balanced);

        SettingsEffectColorBalanceAuto light;
        light.SetLightBalance(true);
        m_autoColorBalance->SetSettings(light);
        m_autoColorBalance->Process(working);
        frame = working;
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_alphaExtractor;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_alphaInserter;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    boost::intrusive_ptr<IOneInputEffectVideo> m_blur;
    boost::intrusive_ptr<IOneInputEffectVideo> m_contrastLimiter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_colorBalance;
    boost::intrusive_ptr<IOneInputEffectVideo> m_autoColorBalance;
    boost::intrusive_ptr<IOneInputEffectVideo> m_extraAlphaExtractor;
    boost::intrusive_ptr<IOneInputEffectVideo> m_outputConverter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_workingConverter;
    PixFmt m_lastFormat = PIX_FMT_NONE;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> AutoEnhanceCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new AutoEnhance(factories));
}

} // namespace Orvane::Proc
