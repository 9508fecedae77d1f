#include "Proc/Effects/EffectsPhoto/Vignette.h"

#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Effects/EffectsPhoto/Details/MaskedLayer.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"

namespace Orvane::Proc {

namespace {

class Vignette : public EffectBaseOneInput<SettingsEffectVignette>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
    typedef EffectBaseOneInput<SettingsEffectVignette> Base;

public:
    explicit Vignette(const ICoreFactories* factories)
        : Base(factories),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          m_shapeMask(m_effectFactory->CreateOneInputEffect(SettingsEffectShapeMask::CLASS_ID, ImplNames::DEFAULT)),
          m_blender(m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          m_extractor(
              m_effectFactory->CreateOneInputEffect(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT)),
          m_alphaInserter(
              m_effectFactory->CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT))
    {
        SettingsEffectImageBlender blender;
        blender.SetBlendAlphaMode(SettingsEffectImageBlender::BlendAlphaMode(0));
        m_blender->SetSettings(blender);
        m_extractor->SetSettings(SettingsEffectExtraAlphaExtractor(PIX_FMT_NONE));
        m_alphaInserter->SetSettings(SettingsEffectAlphaInserter());
        // The layer is blended in one of these: grey, the packed formats with
        // alpha, and the packed ones without.
        m_converter->SetSettings(SettingsColorspaceConverter(
            std::vector<PixFmt>{PIX_FMT_GRAY8, PIX_FMT_ARGB, PIX_FMT_RGBA, PIX_FMT_ABGR, PIX_FMT_BGRA, PIX_FMT_RGB24,
                                PIX_FMT_BGR24},
            true));
    }

    void Reset() override
    {
        m_mask.reset();
        m_extraAlpha.reset();
        m_format = PIX_FMT_NONE;
    }

protected:
    ~Vignette() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        m_converter->Process(frame);
        UpdateMask(frame);
        UpdateExtraAlpha(frame->GetPixFmt());
        UpdateColorLayer();
        frame = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        m_blender->Process(frame, m_layer);
    }

private:
    void UpdateMask(const boost::intrusive_ptr<IDataVideo>& frame)
    {
        if (m_mask && m_mask->GetFrameInfo() == frame->GetFrameInfo())
            return;
        m_extraAlpha.reset();
        m_layer.reset();
        m_shapeMask->SetSettings(m_settings.GetAlpha());
        m_mask = frame->Copy(IDataVideo::COPY_MODE_SHARED);
        m_shapeMask->Process(m_mask);
    }

    void UpdateExtraAlpha(PixFmt format)
    {
        if (m_extraAlpha && format == m_format)
            return;
        m_format = format;
        m_layer.reset();
        m_extraAlpha = m_mask;
        m_extractor->SetSettings(SettingsEffectExtraAlphaExtractor(format));
        m_extractor->Process(m_extraAlpha);
    }

    void UpdateColorLayer()
    {
        if (m_layer && m_layerColor == m_settings.GetColor())
            return;
        boost::intrusive_ptr<IDataVideo> layer = m_frameFactory->Create(m_format, m_mask->GetFrameInfo());
        m_layerColor = m_settings.GetColor();
        layer->Fill(m_layerColor);
        Details::AttachMask(m_alphaInserter, layer, m_mask, m_extraAlpha);
        m_layer = layer;
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_shapeMask;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    boost::intrusive_ptr<IOneInputEffectVideo> m_extractor;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_alphaInserter;
    boost::intrusive_ptr<IDataVideo> m_mask;
    boost::intrusive_ptr<IDataVideo> m_extraAlpha;
    boost::intrusive_ptr<IDataVideo> m_layer;
    PixFmt m_format = PIX_FMT_NONE;
    Color m_layerColor{0, 0, 0, 255};
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> VignetteCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new Vignette(factories));
}

} // namespace Orvane::Proc
