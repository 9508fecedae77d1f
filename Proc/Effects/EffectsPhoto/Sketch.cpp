#include "Proc/Effects/EffectsPhoto/Sketch.h"

#include "ParamCore/CropInfo.h"
#include "ParamCore/SettingsEffectPad.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectSketch.h"

namespace Orvane::Proc {

namespace {

/// The largest side of the stroke canvas; a larger photo repeats it.
constexpr uint32_t CANVAS_SIDE = 512;

class Sketch : public EffectBaseOneInput<SettingsEffectSketch>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
    typedef EffectBaseOneInput<SettingsEffectSketch> Base;

public:
    explicit Sketch(const ICoreFactories* factories)
        : Base(factories),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          m_noise(m_effectFactory->CreateOneInputEffect(SettingsEffectNoiseVideo::CLASS_ID, ImplNames::DEFAULT)),
          m_motionBlur(m_effectFactory->CreateOneInputEffect(SettingsEffectBlurRadial::CLASS_ID, ImplNames::DEFAULT)),
          m_charcoal(m_effectFactory->CreateOneInputEffect(SettingsEffectCharcoal::CLASS_ID, ImplNames::DEFAULT)),
          m_pad(m_effectFactory->CreateOneInputEffect(SettingsEffectPad::CLASS_ID, ImplNames::DEFAULT)),
          m_compose(m_effectFactory->CreateTwoInputEffect(SettingsEffectCompose::CLASS_ID, ImplNames::DEFAULT))
    {
        ApplySubSettings();
    }

    void SetSettings(const SettingsEffectSketch& settings) override
    {
        if (settings == m_settings)
            return;
        Base::SetSettings(settings);
        ApplySubSettings();
    }
    using Base::SetSettings;

protected:
    ~Sketch() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const CropInfo crop(0, info.width > CANVAS_SIDE ? info.width - CANVAS_SIDE : 0, 0,
                            info.height > CANVAS_SIDE ? info.height - CANVAS_SIDE : 0);
        const bool padded = crop.left || crop.right || crop.top || crop.bottom;
        if (info != m_configured) {
            m_configured = info;
            if (padded)
                m_pad->SetSettings(SettingsEffectPad(crop, SettingsEffectPad::MODE_REPEAT));
        }

        boost::intrusive_ptr<IDataVideo> canvas = m_frameFactory->Create(
            PIX_FMT_GRAY8, Conf::FrameInfo(info.width - crop.right + crop.left, info.height - crop.bottom + crop.top,
                                           info.aspectX, info.aspectY));
        canvas->Fill(Color::Black(0));
        m_noise->Process(canvas);
        m_motionBlur->Process(canvas);
        m_charcoal->Process(canvas);
        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
        m_converter->Process(canvas);
        if (padded)
            m_pad->Process(canvas);

        boost::intrusive_ptr<IDataVideo> photo = frame;
        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
        m_converter->Process(photo);
        m_compose->Process(photo, canvas);
        frame = photo;
    }

private:
    void ApplySubSettings()
    {
        m_noise->SetSettings(m_settings.GetNoiseSettings());
        m_motionBlur->SetSettings(m_settings.GetMotionSettings());
        m_charcoal->SetSettings(m_settings.GetCharcoalSettings());
        m_compose->SetSettings(m_settings.GetComposeSettings());
    }

    RefCountImpl m_refCount;
    Conf::FrameInfo m_configured{0, 0, 0, 0};
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_noise;
    boost::intrusive_ptr<IOneInputEffectVideo> m_motionBlur;
    boost::intrusive_ptr<IOneInputEffectVideo> m_charcoal;
    boost::intrusive_ptr<IOneInputEffectVideo> m_pad;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_compose;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> SketchCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new Sketch(factories));
}

} // namespace Orvane::Proc
