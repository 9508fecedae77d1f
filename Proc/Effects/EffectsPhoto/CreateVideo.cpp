#include "Proc/Effects/EffectsPhoto/CreateVideo.h"

#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectCreateVideo.h"

namespace Orvane::Proc {

namespace {

class CreateVideo : public EffectBaseOneInput<SettingsEffectCreateVideo>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit CreateVideo(const ICoreFactories* factories) : EffectBaseOneInput<SettingsEffectCreateVideo>(factories) {}

protected:
    ~CreateVideo() override = default;

    /// An opaque colour needs no alpha channel.
    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Color& color = m_settings.GetColor();
        const Conf::FrameInfo info(static_cast<uint32_t>(m_settings.GetWidth()),
                                   static_cast<uint32_t>(m_settings.GetHeight()), 1, 1);
        boost::intrusive_ptr<IDataVideo> created =
            m_frameFactory->Create(color.a == 255 ? PIX_FMT_BGR24 : PIX_FMT_BGRA, info);
        created->Fill(color);
        frame = created;
    }

private:
    RefCountImpl m_refCount;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateVideoCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new CreateVideo(factories));
}

} // namespace Orvane::Proc
