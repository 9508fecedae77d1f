#include "Proc/Effects/EffectsPhoto/WhiteBalance.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Proc/Effects/EffectsPhoto/Details/ChannelTables.h"
#include "Proc/Effects/EffectsPhoto/Details/PackedRgbFormats.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectWhiteBalance.h"

namespace Orvane::Proc {

namespace {

/// The value at x of the segment from (x0, y0) to (x1, y1), in integers with
/// the quotient truncated, kept to a byte.
uint8_t OnSegment(int x0, int y0, int x1, int y1, int x)
{
    return static_cast<uint8_t>(y0 + ((y1 - y0) * (x - x0)) / (x1 - x0));
}

/// The curve of one component c toward the grey m: through (0, 0), (c, m)
/// and (255, 255); where the upper part would rise 5 or more levels a step,
/// it rises 2 a step from (c, m) instead.
Details::LevelTable ComponentTable(int c, int m)
{
    Details::LevelTable table;
    auto base = [c, m](int i) { return c != 0 && i <= c ? OnSegment(0, 0, c, m, i) : OnSegment(c, m, 255, 255, i); };
    const int next = c == 255 ? 255 : c + 1;
    const bool gentle = base(next) - base(c) < 5;
    for (int i = 0; i < 256; ++i) {
        if (gentle || i <= c)
            table[i] = base(i);
        else
            table[i] = static_cast<uint8_t>(OnSegment(0, 0, c, m, c) + 2 * (i - c));
    }
    return table;
}

class WhiteBalance : public EffectBaseCSCOneInput<SettingsEffectWhiteBalance>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit WhiteBalance(const ICoreFactories* factories)
        : EffectBaseCSCOneInput<SettingsEffectWhiteBalance>(factories)
    {
    }

    void SetSettings(const SettingsEffectWhiteBalance& settings) override
    {
        if (settings.GetColor() == m_settings.GetColor())
            return;
        Reset();
        m_settings = settings;
    }

protected:
    ~WhiteBalance() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_BGR24, PIX_FMT_RGB24, PIX_FMT_BGRA,
                                                 PIX_FMT_RGBA,  PIX_FMT_RGB0,  PIX_FMT_BGR0};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& source) override
    {
        const Color& color = m_settings.GetColor();
        const int grey = (color.r + color.g + color.b) / 3;
        const Details::LevelTable red = ComponentTable(color.r, grey);
        const Details::LevelTable green = ComponentTable(color.g, grey);
        const Details::LevelTable blue = ComponentTable(color.b, grey);

        // The converter hands back the input itself when it had nothing to do:
        // the caller's pixels are then left alone and a copy is written.
        boost::intrusive_ptr<IDataVideo> target =
            frame.get() == source.get() ? frame->Copy(IDataVideo::COPY_MODE_DEEP) : frame;
        const uint32_t pixelSize = PixFmtDescription::Find(target->GetPixFmt())->GetPlanWidthSize(1, 0);
        const bool blueFirst = Details::FindPackedRgbFormat(target->GetPixFmt())->blueFirst;
        const boost::intrusive_ptr<const IDataVideo> view = target;
        Details::MapChannels(view->GetReadOnlyPlane(0), target->GetWritablePlane(0), pixelSize, blueFirst ? blue : red,
                             green, blueFirst ? red : blue);
        frame = target;
    }

private:
    RefCountImpl m_refCount;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> WhiteBalanceCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new WhiteBalance(factories));
}

} // namespace Orvane::Proc
