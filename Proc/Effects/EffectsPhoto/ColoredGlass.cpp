#include "Proc/Effects/EffectsPhoto/ColoredGlass.h"

#include "ConfBridge/PixFmtDescription.h"
#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendKernels.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectColoredGlass.h"
#include "ProcBridge/FilterException.h"

#include <algorithm>
#include <cstring>

namespace Orvane::Proc {

namespace {

/// The colour's bytes as a pixel of the format lies in memory; the size is
/// 0 for a format outside the effect's six.
uint32_t PixelPattern(const Color& colour, PixFmt format, uint8_t (&pattern)[4])
{
    uint32_t packed = 0;
    uint32_t size = 4;
    switch (format) {
    case PIX_FMT_RGB24:
        packed = colour.rgba();
        size = 3;
        break;
    case PIX_FMT_BGR24:
        packed = colour.bgra();
        size = 3;
        break;
    case PIX_FMT_ARGB:
        packed = colour.argb();
        break;
    case PIX_FMT_RGBA:
        packed = colour.rgba();
        break;
    case PIX_FMT_ABGR:
        packed = colour.abgr();
        break;
    case PIX_FMT_BGRA:
        packed = colour.bgra();
        break;
    default:
        return 0;
    }
    for (uint32_t i = 0; i < 4; ++i)
        pattern[i] = static_cast<uint8_t>(packed >> (8 * i));
    return size;
}

class ColoredGlass : public EffectBaseCSCOneInput<SettingsEffectColoredGlass>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ColoredGlass(const ICoreFactories* factories)
        : EffectBaseCSCOneInput<SettingsEffectColoredGlass>(factories)
    {
    }

protected:
    ~ColoredGlass() override = default;

    bool IsConvertBack() const override { return false; }

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_ARGB, PIX_FMT_ABGR,  PIX_FMT_RGBA,
                                                 PIX_FMT_BGRA, PIX_FMT_RGB24, PIX_FMT_BGR24};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        boost::intrusive_ptr<IDataVideo> glass = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        const uint32_t width = glass->GetFrameInfo().width;
        uint8_t pattern[4];
        const uint32_t pixelSize = PixelPattern(m_settings.GetColor(), glass->GetPixFmt(), pattern);
        if (pixelSize == 0)
            BOOST_THROW_EXCEPTION(FilterException()
                                  << TagDescription("Pixel format is not supported!") << TagCallStack(GetCallStack()));

        // Only the pixels of a row are blended: the bytes after them, up to
        // the next row, are no part of the picture.
        const uint32_t rowBytes = width * pixelSize;
        std::vector<uint8_t> colourRow(rowBytes);
        for (uint32_t x = 0; x < width; ++x)
            std::memcpy(colourRow.data() + x * pixelSize, pattern, pixelSize);
        // Opacities beyond 0 ... 100 % are held at the ends: the kernel's
        // 16-bit products have no room for more.
        const uint32_t opacity =
            static_cast<uint32_t>(std::clamp<int64_t>(int64_t(m_settings.GetAlpha()) * 255 / 100, 0, 255));

        const Details::PlaneTemplate<0> plane = glass->GetWritablePlane(0);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y)
            AlphaBlendPlaneUniformKernel(plane.GetOffsetPtr(0, y), 0, colourRow.data(), 0, rowBytes, 1, opacity);
        frame = glass;
    }

private:
    RefCountImpl m_refCount;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> ColoredGlassCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new ColoredGlass(factories));
}

} // namespace Orvane::Proc
