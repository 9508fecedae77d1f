#include "Proc/Effects/EffectsPhoto/BlackWhite.h"

#include "Proc/Effects/EffectsPhoto/Details/ChannelTables.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectBlackWhite.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Proc {

namespace {

/// A palette entry in the palette format's byte order: blue, green, red,
/// alpha.
void WriteEntry(uint8_t* entry, const Color& color)
{
    entry[0] = color.b;
    entry[1] = color.g;
    entry[2] = color.r;
    entry[3] = color.a;
}

class BlackWhite : public EffectBaseCSCOneInput<SettingsEffectBlackWhite>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit BlackWhite(const ICoreFactories* factories) : EffectBaseCSCOneInput<SettingsEffectBlackWhite>(factories) {}

    /// The index table follows the stored threshold on every call.
    void SetSettings(const SettingsEffectBlackWhite& settings) override
    {
        EffectBaseCSCOneInput<SettingsEffectBlackWhite>::SetSettings(settings);
        BuildTable();
    }
    using EffectBaseCSCOneInput<SettingsEffectBlackWhite>::SetSettings;

protected:
    ~BlackWhite() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_GRAY8};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        // A frame before any settings: the table of the stored defaults.
        if (m_table.size() != 256)
            BuildTable();
        const boost::intrusive_ptr<const IDataVideo> grey = frame;
        boost::intrusive_ptr<IDataVideo> output = m_frameFactory->Create(PIX_FMT_PAL8, grey->GetFrameInfo());
        uint8_t* palette = output->GetWritablePlane(1).GetData();
        WriteEntry(palette, m_settings.GetBlack());
        WriteEntry(palette + 4, m_settings.GetWhite());
        Details::LevelTable table;
        std::copy(m_table.begin(), m_table.end(), table.begin());
        Details::MapBytes(grey->GetReadOnlyPlane(0), output->GetWritablePlane(0), table);
        frame = output;
    }

private:
    /// 0 (black) below the threshold level, 1 (white) from it on; thresholds
    /// outside 0 ... 1 stop at the ends of the table.
    void BuildTable()
    {
        m_table.assign(256, 0);
        const double d = m_settings.GetThreshold() * 256.0;
        const double rounded = d >= 0.0 ? d + 0.5 : d - 0.5;
        const int32_t t = static_cast<int32_t>(std::clamp(rounded, 0.0, 256.0));
        std::fill(m_table.begin() + t, m_table.end(), 1);
    }

    RefCountImpl m_refCount;
    std::vector<uint8_t> m_table;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> BlackWhiteCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new BlackWhite(factories));
}

} // namespace Orvane::Proc
