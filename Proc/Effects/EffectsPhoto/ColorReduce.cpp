#include "Proc/Effects/EffectsPhoto/ColorReduce.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectColorReduce.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace Orvane::Proc {

namespace {

/// One accepted format: for each reduced colour (red, green, blue) the byte
/// positions of that colour and of the other two, and the colour stored at
/// each byte position (0 red, 1 green, 2 blue, 3 alpha).
struct FormatRow
{
    PixFmt format;
    std::array<std::array<uint32_t, 3>, 3> triples;
    std::array<uint32_t, 4> channels;
};

const std::array<FormatRow, 10> FORMAT_TABLE{{
    {PIX_FMT_RGB24, {{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}}, {0, 1, 2, 3}},
    {PIX_FMT_BGR24, {{{2, 0, 1}, {1, 0, 2}, {0, 1, 2}}}, {2, 1, 0, 3}},
    {PIX_FMT_RGBA, {{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}}, {0, 1, 2, 3}},
    {PIX_FMT_RGB0, {{{0, 1, 2}, {1, 0, 2}, {2, 0, 1}}}, {0, 1, 2, 3}},
    {PIX_FMT_BGRA, {{{2, 0, 1}, {1, 0, 2}, {0, 1, 2}}}, {2, 1, 0, 3}},
    {PIX_FMT_BGR0, {{{2, 0, 1}, {1, 0, 2}, {0, 1, 2}}}, {2, 1, 0, 3}},
    {PIX_FMT_ARGB, {{{1, 2, 3}, {2, 1, 3}, {3, 1, 2}}}, {3, 0, 1, 2}},
    {PIX_FMT_0RGB, {{{1, 2, 3}, {2, 1, 3}, {3, 1, 2}}}, {3, 0, 1, 2}},
    {PIX_FMT_ABGR, {{{3, 1, 2}, {2, 1, 3}, {1, 2, 3}}}, {3, 2, 1, 0}},
    {PIX_FMT_0BGR, {{{3, 1, 2}, {2, 1, 3}, {1, 2, 3}}}, {3, 2, 1, 0}},
}};

/// BT.601 luma weights by colour; alpha weighs nothing.
constexpr double WEIGHTS[4] = {0.299, 0.587, 0.114, 0.0};

class ColorReduce : public EffectBaseCSCOneInput<SettingsEffectColorReduce>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ColorReduce(const ICoreFactories* factories) : EffectBaseCSCOneInput<SettingsEffectColorReduce>(factories)
    {
    }

protected:
    ~ColorReduce() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats = [] {
            std::vector<PixFmt> list;
            for (const FormatRow& row : FORMAT_TABLE)
                list.push_back(row.format);
            return list;
        }();
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        const PixFmtDescription& description = *PixFmtDescription::Find(frame->GetPixFmt());
        const FormatRow& row = *std::find_if(FORMAT_TABLE.begin(), FORMAT_TABLE.end(),
                                             [&](const FormatRow& r) { return r.format == description.GetPixFmt(); });
        const double threshold = m_settings.GetThreshold();
        const int32_t colour = static_cast<int32_t>(m_settings.GetReducedColor());
        if (colour < 0 || colour > 2)
            BOOST_THROW_EXCEPTION(std::runtime_error("logic error"));
        boost::intrusive_ptr<IDataVideo> clone = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const uint32_t p = row.triples[colour][0];
        const uint32_t a = row.triples[colour][1];
        const uint32_t b = row.triples[colour][2];
        const double wp = WEIGHTS[row.channels[p]];
        const double wa = WEIGHTS[row.channels[a]];
        const double wb = WEIGHTS[row.channels[b]];

        const Details::PlaneTemplate<0> plane = clone->GetWritablePlane(0);
        const uint32_t size = description.GetPlanWidthSize(1, 0);
        const uint32_t perRow = plane.GetWidth() / size;

        double darkest = std::numeric_limits<double>::max();
        std::array<uint8_t, 3> kept{0, 0, 0};
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const uint8_t* px = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < perRow; ++x, px += size) {
                const double l = (wa * px[a] + wp * px[p]) + wb * px[b];
                if (l < darkest) {
                    darkest = l;
                    kept = {px[p], px[a], px[b]};
                }
            }
        }
        const uint8_t least = std::min({kept[0], kept[1], kept[2]});
        const int tp = kept[0] - least;
        const int ta = kept[1] - least;
        const int tb = kept[2] - least;

        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* px = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < perRow; ++x, px += size) {
                const double others = wb * px[b] + wa * px[a];
                const double ratio = px[p] * wp / others;
                if (!(ratio > threshold * 0.5))
                    continue;
                const double g = others * 0.5 / wp;
                const int grey = std::clamp(static_cast<int>(g >= 0.0 ? g + 0.5 : g - 0.5), 0, 255);
                px[p] = static_cast<uint8_t>(std::min(255, grey + tp));
                px[a] = static_cast<uint8_t>(std::min(255, grey + ta));
                px[b] = static_cast<uint8_t>(std::min(255, grey + tb));
            }
        }
        frame = clone;
    }

private:
    RefCountImpl m_refCount;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> ColorReduceCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new ColorReduce(factories));
}

} // namespace Orvane::Proc
