#include "Proc/Effects/EffectsPhoto/EyeExtending.h"

#include "Proc/Effects/EffectsPhoto/Details/EyeGeometry.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectRemapping.h"
#include "Proc/Settings/Face/SettingsEffectEyeExtending.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

using Details::EyeEllipse;
using Details::EyeWarpProfile;

class EyeExtending : public EffectBaseOneInput<SettingsEffectEyeExtending>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit EyeExtending(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectEyeExtending>(factories),
          m_remapper(m_effectFactory->CreateOneInputEffect(SettingsEffectRemapping::CLASS_ID, ImplNames::DEFAULT)),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
    }

protected:
    ~EyeExtending() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const PixFmt format = frame->GetPixFmt();
        if (format != m_pixelFormat) {
            m_pixelFormat = format;
            m_converter->SetSettings(SettingsColorspaceConverter(format, true));
        }
        const Face::Eyes eyes = m_settings.GetEyes();
        if (eyes.IsEmpty())
            return;
        std::optional<EyeEllipse> right = Details::FitEyeEllipse(eyes.GetRight().GetContour().GetContour());
        std::optional<EyeEllipse> left = Details::FitEyeEllipse(eyes.GetLeft().GetContour().GetContour());
        // Both eyes get the same axes, so that they stay alike; an eye that
        // cannot be fitted is left alone and takes no part.
        if (left && right) {
            const float a = std::max(left->a, right->a);
            const float b = std::min(left->b, right->b);
            left->a = right->a = a;
            left->b = right->b = b;
        }
        if (left)
            WidenEye(frame, *left);
        if (right)
            WidenEye(frame, *right);
    }

private:
    void WidenEye(boost::intrusive_ptr<IDataVideo>& frame, EyeEllipse ellipse)
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        const Details::EyeWarpRect rect = Details::EyeWarpRectangle(ellipse, info.width, info.height);
        if (rect.width <= 0 || rect.height <= 0)
            return;
        ellipse.cx -= static_cast<float>(rect.x);
        ellipse.cy -= static_cast<float>(rect.y);
        EyeWarpProfile across;
        across.innerFactor = Details::EyeAcrossFactor(ellipse.a, ellipse.b, m_settings.GetStrength());
        EyeWarpProfile along;
        along.innerFactor = Details::EyeAlongFactor(ellipse.a, ellipse.b, across.innerFactor);

        boost::intrusive_ptr<IDataVideo> patch = frame->Copy(IDataVideo::COPY_MODE_VIEW);
        patch->Crop(static_cast<uint32_t>(rect.x), static_cast<uint32_t>(rect.y), static_cast<uint32_t>(rect.width),
                    static_cast<uint32_t>(rect.height));
        m_remapper->SetSettings(SettingsEffectRemapping([ellipse, along, across](int32_t x, int32_t y) {
            return Details::EyeWarpPosition(ellipse, along, across, x, y);
        }));
        m_remapper->Process(patch);
        m_converter->Process(patch);
        CopyDataVideo(patch, frame, rect.x, rect.y);
    }

    RefCountImpl m_refCount;
    PixFmt m_pixelFormat = PIX_FMT_NONE;
    boost::intrusive_ptr<IOneInputEffectVideo> m_remapper;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> EyeExtendingCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new EyeExtending(factories));
}

} // namespace Orvane::Proc
