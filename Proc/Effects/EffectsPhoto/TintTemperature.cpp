#include "Proc/Effects/EffectsPhoto/TintTemperature.h"

#include "Proc/Effects/EffectsPhoto/Details/ChannelTables.h"
#include "Proc/Effects/EffectsPhoto/Details/PackedRgbFormats.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectTintTemperature.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

Details::LevelTable Shifted(int64_t shift)
{
    Details::LevelTable table;
    for (int32_t i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(std::clamp<int64_t>(int64_t(i) + shift, 0, 255));
    return table;
}

class TintTemperature : public EffectBaseCSCLuma<SettingsEffectTintTemperature>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit TintTemperature(const ICoreFactories* factories)
        : EffectBaseCSCLuma<SettingsEffectTintTemperature>(factories)
    {
        m_red.fill(0);
        m_green.fill(0);
        m_blue.fill(0);
    }

    /// The tables follow the stored settings on every call, changed or not.
    void SetSettings(const SettingsEffectTintTemperature& settings) override
    {
        EffectBaseCSCLuma<SettingsEffectTintTemperature>::SetSettings(settings);
        m_red = Shifted(m_settings.GetTemperature());
        m_green = Shifted(m_settings.GetTint());
        m_blue = Shifted(-static_cast<int64_t>(m_settings.GetTemperature()));
    }
    using EffectBaseCSCLuma<SettingsEffectTintTemperature>::SetSettings;

protected:
    ~TintTemperature() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGBA,
                                                 PIX_FMT_BGRA,  PIX_FMT_RGB0,  PIX_FMT_BGR0};
        return formats;
    }

    void ProcessInternalLuma(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const Details::PackedRgbFormat& format = *Details::FindPackedRgbFormat(frame->GetPixFmt());
        boost::intrusive_ptr<IDataVideo> target = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const boost::intrusive_ptr<const IDataVideo> source = frame;
        Details::MapChannels(source->GetReadOnlyPlane(0), target->GetWritablePlane(0), format.bytesPerPixel,
                             format.blueFirst ? m_blue : m_red, m_green, format.blueFirst ? m_red : m_blue);
        frame = target;
    }

private:
    RefCountImpl m_refCount;
    Details::LevelTable m_red;
    Details::LevelTable m_green;
    Details::LevelTable m_blue;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> TintTemperatureCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new TintTemperature(factories));
}

} // namespace Orvane::Proc
