#include "Proc/Effects/EffectsPhoto/TiltShift.h"

#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectSmartBlur.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/Details/MaskedLayer.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"

namespace Orvane::Proc {

namespace {

/// Frames narrower than this are blurred at their own size.
constexpr uint32_t RESIZE_WIDTH = 5;

class TiltShift : public EffectBaseOneInput<SettingsEffectTiltShift>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
    typedef EffectBaseOneInput<SettingsEffectTiltShift> Base;

public:
    explicit TiltShift(const ICoreFactories* factories)
        : Base(factories),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          m_smartBlur(m_effectFactory->CreateOneInputEffect(SettingsEffectSmartBlur::CLASS_ID, ImplNames::DEFAULT)),
          m_shapeMask(m_effectFactory->CreateOneInputEffect(SettingsEffectShapeMask::CLASS_ID, ImplNames::DEFAULT)),
          m_blender(m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          m_extractor(
              m_effectFactory->CreateOneInputEffect(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT)),
          m_alphaInserter(
              m_effectFactory->CreateTwoInputEffect(SettingsEffectAlphaInserter::CLASS_ID, ImplNames::DEFAULT)),
          m_downResizer(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          m_upResizer(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {
        ConfigureSmartBlur();
        SettingsEffectImageBlender blender;
        blender.SetBlendAlphaMode(SettingsEffectImageBlender::BlendAlphaMode(0));
        m_blender->SetSettings(blender);
        m_extractor->SetSettings(SettingsEffectExtraAlphaExtractor(PIX_FMT_NONE));
        m_alphaInserter->SetSettings(SettingsEffectAlphaInserter());
    }

    void SetSettings(const SettingsEffectTiltShift& settings) override
    {
        const bool sameShape = m_settings.IsAlphaEqual(settings);
        const bool sameBlur = m_settings.IsBlurEqual(settings);
        Base::SetSettings(settings);
        if (!sameShape)
            m_mask.reset();
        if (!sameBlur)
            ConfigureSmartBlur();
    }
    using Base::SetSettings;

protected:
    ~TiltShift() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        frame = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const Conf::FrameInfo info = frame->GetFrameInfo();
        boost::intrusive_ptr<IDataVideo> blurred = frame;
        if (info.width >= RESIZE_WIDTH) {
            if (!m_mask || m_mask->GetFrameInfo() != info)
                ConfigureResizers(info);
            m_downResizer->Process(blurred);
            m_smartBlur->Process(blurred);
            m_upResizer->Process(blurred);
        } else {
            m_smartBlur->Process(blurred);
        }
        // The blur worked on a copy of its own when it ran; otherwise keep
        // the frame's window apart from the blurred one.
        if (blurred == frame)
            blurred = frame->Copy(IDataVideo::COPY_MODE_SHARED);
        blurred->Crop(0, 0, info.width, info.height);

        UpdateConverter(frame->GetPixFmt());
        m_converter->Process(blurred);
        UpdateMask(blurred);
        UpdateExtraAlpha(frame->GetPixFmt());
        Details::AttachMask(m_alphaInserter, blurred, m_mask, m_extraAlpha);
        m_blender->Process(frame, blurred);
    }

private:
    void ConfigureSmartBlur()
    {
        SettingsEffectSmartBlur blur;
        blur.SetLumaRadius(100);
        blur.SetChromaRadius(100);
        blur.SetLumaBlur(m_settings.GetBlur());
        blur.SetChromaBlur(m_settings.GetBlur());
        blur.SetLumaSharpen(m_settings.GetSharpen());
        blur.SetChromaSharpen(m_settings.GetSharpen());
        m_smartBlur->SetSettings(blur);
    }

    void ConfigureResizers(const Conf::FrameInfo& info)
    {
        SettingsResizer resizer;
        resizer.resizeMethod = SettingsResizer::RESIZE_METHOD_REDUCE;
        resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_FIT, Conf::FrameInfo(1024, 768, 1, 1));
        m_downResizer->SetSettings(resizer);
        resizer.resizeMethod = SettingsResizer::RESIZE_METHOD_ENLARGE;
        resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_SIZE,
                              Conf::FrameInfo(info.width + (info.width & 1), info.height + (info.height & 1),
                                              info.aspectX, info.aspectY));
        m_upResizer->SetSettings(resizer);
    }

    void UpdateConverter(PixFmt format)
    {
        if (format == m_converterFormat)
            return;
        m_converterFormat = format;
        m_converter->SetSettings(SettingsColorspaceConverter(format, true));
    }

    void UpdateMask(const boost::intrusive_ptr<IDataVideo>& blurred)
    {
        if (m_mask && m_mask->GetFrameInfo() == blurred->GetFrameInfo())
            return;
        m_extraAlpha.reset();
        m_shapeMask->SetSettings(m_settings.GetAlpha());
        m_mask = blurred->Copy(IDataVideo::COPY_MODE_SHARED);
        m_shapeMask->Process(m_mask);
    }

    void UpdateExtraAlpha(PixFmt format)
    {
        const PixFmt extractorFormat =
            dynamic_cast<const SettingsEffectExtraAlphaExtractor&>(m_extractor->GetSettingsBase()).GetPixFmt();
        if (m_extraAlpha && format == extractorFormat)
            return;
        m_extraAlpha = m_mask;
        if (format != extractorFormat)
            m_extractor->SetSettings(SettingsEffectExtraAlphaExtractor(format));
        m_extractor->Process(m_extraAlpha);
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_smartBlur;
    boost::intrusive_ptr<IOneInputEffectVideo> m_shapeMask;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    boost::intrusive_ptr<IOneInputEffectVideo> m_extractor;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_alphaInserter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_downResizer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_upResizer;
    boost::intrusive_ptr<IDataVideo> m_mask;
    boost::intrusive_ptr<IDataVideo> m_extraAlpha;
    PixFmt m_converterFormat = PIX_FMT_NONE;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> TiltShiftCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new TiltShift(factories));
}

} // namespace Orvane::Proc
