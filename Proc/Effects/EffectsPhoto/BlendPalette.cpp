#include "Proc/Effects/EffectsPhoto/BlendPalette.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendKernels.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Mask/SettingsEffectBlendPalette.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Proc {

namespace {

typedef std::vector<uint32_t> ColourTable;

class BlendPalette : public EffectBaseTwoInput<SettingsEffectBlendPalette>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit BlendPalette(const ICoreFactories* factories) : EffectBaseTwoInput<SettingsEffectBlendPalette>(factories)
    {
    }

    /// Settings without a palette only move the overlay: the palette, the
    /// alpha and the tables built from them stay.
    void SetSettings(const SettingsEffectBlendPalette& settings) override
    {
        if (settings == m_settings)
            return;
        if (!settings.GetPalette().empty()) {
            Reset();
            m_settings = settings;
            return;
        }
        m_settings.SetPositionX(settings.GetPositionX());
        m_settings.SetPositionY(settings.GetPositionY());
    }
    using EffectBaseTwoInput<SettingsEffectBlendPalette>::SetSettings;

    /// Drops the tables; the settings stay.
    void Reset() override
    {
        m_rgba.clear();
        m_bgra.clear();
        m_alpha.clear();
    }

protected:
    ~BlendPalette() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame,
                             const boost::intrusive_ptr<const IDataVideo>& indices) override
    {
        // An alpha beyond 0 ... 255 has no room in the kernels' 16-bit products.
        const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_settings.GetAlpha(), 0, 255));
        if (alpha == 0)
            return;
        const int64_t x = m_settings.GetPositionX();
        const int64_t y = m_settings.GetPositionY();
        const Conf::FrameInfo target = frame->GetFrameInfo();
        const Conf::FrameInfo source = indices->GetFrameInfo();
        const int64_t dx = std::max<int64_t>(x, 0);
        const int64_t dy = std::max<int64_t>(y, 0);
        const int64_t sx = std::max<int64_t>(-x, 0);
        const int64_t sy = std::max<int64_t>(-y, 0);
        const int64_t w = std::min(std::max<int64_t>(source.width - sx, 0), std::max<int64_t>(target.width - dx, 0));
        const int64_t h = std::min(std::max<int64_t>(source.height - sy, 0), std::max<int64_t>(target.height - dy, 0));
        if (w == 0 || h == 0)
            return;

        const PixFmt format = frame->GetPixFmt();
        const PixFmtDescription* description = PixFmtDescription::Find(format);
        const uint32_t pixelSize = description ? description->GetPlanWidthSize(1, 0) : 0;
        const Details::PlaneTemplate<0> destination =
            frame->GetWritablePlane(0).MakeSubplane(uint32_t(dx), uint32_t(dy), uint32_t(w), uint32_t(h));
        // The index picture is read one byte a pixel, whatever its format.
        const Details::PlaneTemplate<1> whole = indices->GetReadOnlyPlane(0);
        const Details::PlaneTemplate<1> index =
            Details::PlaneTemplate<1>(whole.GetData(), whole.GetPitch(), whole.GetWidth(), whole.GetHeight(), 1)
                .MakeSubplane(uint32_t(sx), uint32_t(sy), uint32_t(w), uint32_t(h));

        const size_t bufferBytes = size_t(w + 1) * std::max<uint32_t>(pixelSize, 1);
        if (m_colourRow.size() < bufferBytes) {
            m_colourRow.resize(bufferBytes);
            m_alphaRow.resize(bufferBytes);
        }

        switch (format) {
        case PIX_FMT_RGB24:
            ThreeBytePath(destination, index, RgbaTable(), alpha);
            break;
        case PIX_FMT_BGR24:
            ThreeBytePath(destination, index, BgraTable(), alpha);
            break;
        case PIX_FMT_RGBA:
        case PIX_FMT_RGB0:
            FourBytePath(destination, index, RgbaTable(), alpha);
            break;
        case PIX_FMT_BGRA:
        case PIX_FMT_BGR0:
            FourBytePath(destination, index, BgraTable(), alpha);
            break;
        default:
            ORVANE_THROW_EFFECT_ERROR("Pixel format is not supported!");
        }
    }

private:
    const ColourTable& RgbaTable()
    {
        return Build(m_rgba, [](const Color& c) { return c.rgba(); });
    }

    const ColourTable& BgraTable()
    {
        return Build(m_bgra, [](const Color& c) { return c.bgra(); });
    }

    /// Each entry the colour's alpha in its three low bytes, one per colour byte.
    const ColourTable& AlphaTable()
    {
        return Build(m_alpha, [](const Color& c) { return uint32_t(c.a) * 65793u; });
    }

    template <class Pack>
    const ColourTable& Build(ColourTable& table, Pack pack)
    {
        if (table.empty()) {
            table.assign(256, 0);
            for (const auto& entry : m_settings.GetPalette())
                table[entry.first] = pack(entry.second);
        }
        return table;
    }

    /// Colour and alpha rows written a whole table entry at three-byte steps,
    /// each entry's fourth byte overwritten by the next pixel; the buffers
    /// hold one pixel more for the last.
    void ThreeBytePath(const Details::PlaneTemplate<0>& destination, const Details::PlaneTemplate<1>& index,
                       const ColourTable& colours, uint32_t alpha)
    {
        const ColourTable& alphas = AlphaTable();
        const uint32_t width = index.GetWidth();
        for (uint32_t row = 0; row < index.GetHeight(); ++row) {
            const uint8_t* keys = index.GetOffsetPtr(0, row);
            for (uint32_t j = 0; j < width; ++j) {
                std::memcpy(m_colourRow.data() + 3 * j, &colours[keys[j]], 4);
                std::memcpy(m_alphaRow.data() + 3 * j, &alphas[keys[j]], 4);
            }
            AlphaBlendPlanesKernel(destination.GetOffsetPtr(0, row), 0, m_colourRow.data(), 0, m_alphaRow.data(), 0,
                                   3 * width, 1, alpha);
        }
    }

    /// The colour row carries each colour's own alpha in its fourth byte.
    void FourBytePath(const Details::PlaneTemplate<0>& destination, const Details::PlaneTemplate<1>& index,
                      const ColourTable& colours, uint32_t alpha)
    {
        const uint32_t width = index.GetWidth();
        for (uint32_t row = 0; row < index.GetHeight(); ++row) {
            const uint8_t* keys = index.GetOffsetPtr(0, row);
            for (uint32_t j = 0; j < width; ++j)
                std::memcpy(m_colourRow.data() + 4 * j, &colours[keys[j]], 4);
            AlphaBlendPackedAlphaLastKernel(destination.GetOffsetPtr(0, row), 0, m_colourRow.data(), 0, width, 1,
                                            alpha);
        }
    }

    RefCountImpl m_refCount;
    ColourTable m_rgba;
    ColourTable m_bgra;
    ColourTable m_alpha;
    std::vector<uint8_t> m_colourRow;
    std::vector<uint8_t> m_alphaRow;
};

} // namespace

boost::intrusive_ptr<ITwoInputEffectVideo> BlendPaletteCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<ITwoInputEffectVideo>(new BlendPalette(factories));
}

} // namespace Orvane::Proc
