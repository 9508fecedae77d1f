#include "Proc/Effects/EffectsPhoto/OilPaint.h"

#include "ParamCore/SettingsEffectOilPaint.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

/// The largest smaller side the painting is given: its cost grows with the
/// area times the neighbourhood.
constexpr uint32_t PAINT_SIDE = 2048;

class OilPaint : public EffectBaseOneInput<SettingsEffectOilPaint>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit OilPaint(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectOilPaint>(factories),
          m_oilPaint(m_effectFactory->CreateOneInputEffect(SettingsEffectOilPaint::CLASS_ID, ImplPhotoNames::IMAGEMAGICK)),
          m_downscaler(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          m_upscaler(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    void Reset() override { m_configured = Conf::FrameInfo(0, 0, 0, 0); }

protected:
    ~OilPaint() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const Conf::FrameInfo even(info.width + info.width % 2, info.height + info.height % 2, info.aspectX,
                                   info.aspectY);
        if (even != m_configured) {
            m_oilPaint->SetSettings(m_settings);
            m_configured = even;
            SettingsResizer resizer;
            resizer.resizeMethod = SettingsResizer::RESIZE_METHOD_BILINEAR;
            resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT, even);
            m_upscaler->SetSettings(resizer);
            m_downscale = false;
            uint32_t width = even.width;
            uint32_t height = even.height;
            while (std::min(width, height) > PAINT_SIDE) {
                m_downscale = true;
                width /= 2;
                height /= 2;
            }
            resizer.resizeMethod = SettingsResizer::RESIZE_METHOD_REDUCE;
            resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_FIT,
                                  Conf::FrameInfo(width, height, even.aspectX, even.aspectY));
            m_downscaler->SetSettings(resizer);
        }
        if (m_downscale)
            m_downscaler->Process(frame);
        m_oilPaint->Process(frame);
        if (!m_downscale)
            return;
        m_upscaler->Process(frame);
        frame->Crop(0, 0, info.width, info.height);
    }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_oilPaint;
    boost::intrusive_ptr<IOneInputEffectVideo> m_downscaler;
    boost::intrusive_ptr<IOneInputEffectVideo> m_upscaler;
    Conf::FrameInfo m_configured{0, 0, 0, 0};
    bool m_downscale = false;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> OilPaintCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new OilPaint(factories));
}

} // namespace Orvane::Proc
