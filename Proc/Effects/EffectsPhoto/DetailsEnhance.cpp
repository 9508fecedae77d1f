#include "Proc/Effects/EffectsPhoto/DetailsEnhance.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectColorBalance.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Effects/EffectsPhoto/Details/ChannelTables.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectCLAHE.h"
#include "Proc/Settings/Tone/SettingsEffectDetailsEnhance.h"

namespace Orvane::Proc {

namespace {

/// 0 in the deep shadows and bright highlights, 255 at mid-grey.
Details::LevelTable MidToneTable()
{
    Details::LevelTable table;
    for (int v = 0; v < 128; ++v)
        table[v] = static_cast<uint8_t>((255 * v) / 128);
    for (int v = 128; v < 256; ++v)
        table[v] = static_cast<uint8_t>(255 + (-255 * (v - 128)) / 127);
    return table;
}

class DetailsEnhance : public EffectBaseOneInput<SettingsEffectDetailsEnhance>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit DetailsEnhance(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectDetailsEnhance>(factories),
          m_blender(m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          m_clahe(OneInput(SettingsEffectCLAHE::CLASS_ID)),
          m_colorBalance(OneInput(SettingsEffectColorBalance::CLASS_ID)),
          m_backConverter(OneInput(SettingsColorspaceConverter::CLASS_ID)),
          m_workingConverter(OneInput(SettingsColorspaceConverter::CLASS_ID)),
          m_midTones(MidToneTable())
    {
        m_blender->SetSettings(SettingsEffectImageBlender(255, 0, 0, SettingsEffectImageBlender::BLEND_ALPHA_MULTIPLY));
        m_workingConverter->SetSettings(SettingsColorspaceConverter(PIX_FMT_YUVJ444P, true));
    }

    /// The sub-effects follow the stored strength on every call.
    void SetSettings(const SettingsEffectDetailsEnhance& settings) override
    {
        EffectBaseOneInput<SettingsEffectDetailsEnhance>::SetSettings(settings);
        const int32_t strength = m_settings.GetStrength();
        m_clahe->SetSettings(SettingsEffectCLAHE(strength * 2.5 / 100));
        SettingsEffectColorBalance gamma;
        gamma.SetGamma(strength * (-15) / 100);
        m_colorBalance->SetSettings(gamma);
    }
    using EffectBaseOneInput<SettingsEffectDetailsEnhance>::SetSettings;

protected:
    ~DetailsEnhance() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        if (frame->GetPixFmt() != m_format)
            Reconfigure(frame->GetPixFmt());
        const boost::intrusive_ptr<const IDataVideo> input = frame;

        boost::intrusive_ptr<IDataVideo> working = input->Copy(
            input->GetPixFmt() == PIX_FMT_YUVJ444P ? IDataVideo::COPY_MODE_DEEP : IDataVideo::COPY_MODE_SHARED);
        m_workingConverter->Process(working);
        const boost::intrusive_ptr<IDataVideo> luma = m_frameFactory->Create(PIX_FMT_GRAY8, working->GetFrameInfo());
        CopyPlane(boost::intrusive_ptr<const IDataVideo>(working)->GetReadOnlyPlane(0), luma->GetWritablePlane(0));
        boost::intrusive_ptr<IDataVideo> equalised = luma;
        m_clahe->Process(equalised);
        CopyPlane(boost::intrusive_ptr<const IDataVideo>(equalised)->GetReadOnlyPlane(0), working->GetWritablePlane(0));
        m_colorBalance->Process(working);

        const Details::PlaneTemplate<0> maskPlane = luma->GetWritablePlane(0);
        Details::MapBytes(maskPlane, maskPlane, m_midTones);
        m_backConverter->Process(working);

        boost::intrusive_ptr<IDataVideo> masked = input->Copy(IDataVideo::COPY_MODE_SHARED);
        boost::intrusive_ptr<IDataVideo> chromaMask;
        if (m_hasAlpha) {
            masked = masked->Copy(IDataVideo::COPY_MODE_DEEP);
            m_alphaInserter->Process(masked, luma);
        } else {
            chromaMask = luma;
            m_extraAlphaExtractor->Process(chromaMask);
            masked->SetPlane(GetPlanesCount(masked), boost::intrusive_ptr<const IDataVideo>(luma)->GetReadOnlyPlane(0));
            masked->SetPlane(GetPlanesCount(masked),
                             boost::intrusive_ptr<const IDataVideo>(chromaMask)->GetReadOnlyPlane(0));
        }
        m_blender->Process(working, masked);
        // The working copy went through a format without alpha and the blend
        // composites: the photo's own alpha goes back in.
        if (m_hasAlpha) {
            boost::intrusive_ptr<IDataVideo> alpha = input->Copy(IDataVideo::COPY_MODE_SHARED);
            m_alphaExtractor->Process(alpha);
            m_alphaInserter->Process(working, alpha);
        }
        frame = working;
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> OneInput(const std::string& classId) const
    {
        return m_effectFactory->CreateOneInputEffect(classId, ImplNames::DEFAULT);
    }

    void Reconfigure(PixFmt format)
    {
        m_format = format;
        m_backConverter->SetSettings(SettingsColorspaceConverter(format, true));
        const PixFmtDescription* description = PixFmtDescription::Find(format);
        m_hasAlpha = description && (description->GetFlags() & 8) != 0;
        if (m_hasAlpha) {
            if (!m_alphaInserter) {
                m_alphaInserter =
                    m_effectFactory->CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT);
                m_alphaInserter->SetSettings(SettingsEffectAlphaInserter());
                m_alphaExtractor = OneInput(SettingsEffectAlphaExtractor::CLASS_ID);
            }
        } else {
            if (!m_extraAlphaExtractor)
                m_extraAlphaExtractor = OneInput(SettingsEffectExtraAlphaExtractor::CLASS_ID);
            m_extraAlphaExtractor->SetSettings(SettingsEffectExtraAlphaExtractor(format));
        }
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    boost::intrusive_ptr<IOneInputEffectVideo> m_clahe;
    boost::intrusive_ptr<IOneInputEffectVideo> m_colorBalance;
    boost::intrusive_ptr<IOneInputEffectVideo> m_extraAlphaExtractor;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_alphaInserter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_alphaExtractor;
    boost::intrusive_ptr<IOneInputEffectVideo> m_backConverter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_workingConverter;
    PixFmt m_format = PIX_FMT_NONE;
    bool m_hasAlpha = false;
    Details::LevelTable m_midTones;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> DetailsEnhanceCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new DetailsEnhance(factories));
}

} // namespace Orvane::Proc
