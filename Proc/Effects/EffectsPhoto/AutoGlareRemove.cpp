#include "Proc/Effects/EffectsPhoto/AutoGlareRemove.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/CropInfo.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Face/SettingsEffectAutoGlareRemove.h"
#include "Proc/Settings/Face/SettingsEffectFaceMask.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Orvane::Proc {

namespace {

/// Bytes of one pixel in plane 0 of a frame.
uint32_t PixelSize(const boost::intrusive_ptr<const IDataVideo>& frame)
{
    return PixFmtDescription::Find(frame->GetPixFmt())->GetPlanWidthSize(1, 0);
}

/// The bounding box of a mask's marked bytes; empty when none is marked.
CropInfo MarkedBox(const Details::PlaneTemplate<1>& mask)
{
    CropInfo box(std::numeric_limits<uint32_t>::max(), 0, std::numeric_limits<uint32_t>::max(), 0);
    for (uint32_t y = 0; y < mask.GetHeight(); ++y) {
        const uint8_t* row = mask.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < mask.GetWidth(); ++x) {
            if (row[x])
                box.Apart(x, y);
        }
    }
    return box;
}

class AutoGlareRemove : public EffectBaseOneInput<SettingsEffectAutoGlareRemove>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit AutoGlareRemove(const ICoreFactories* factories)
        : EffectBaseOneInput<SettingsEffectAutoGlareRemove>(factories),
          m_faceMask(m_effectFactory->CreateOneInputEffect(SettingsEffectFaceMask::CLASS_ID, ImplNames::DEFAULT)),
          m_morphology(m_effectFactory->CreateOneInputEffect(SettingsEffectMorphology::CLASS_ID, ImplNames::DEFAULT)),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT))
    {
        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_YUV420P, true));
        m_morphology->SetSettings(
            SettingsEffectMorphology(SettingsEffectMorphology::Close, 1, SettingsEffectMorphology::Rectangle, 2));
    }

protected:
    ~AutoGlareRemove() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        const uint32_t pixelSize = PixelSize(frame);
        if (pixelSize < 3)
            ORVANE_THROW_EFFECT_ERROR("Pixel format is not supported!");

        boost::intrusive_ptr<IDataVideo> mask = frame;
        m_faceMask->SetSettings(SettingsEffectFaceMask(m_settings.GetFace(), SettingsEffectFaceMask::MODE_FACE));
        m_faceMask->Process(mask);
        const CropInfo box = MarkedBox(boost::intrusive_ptr<const IDataVideo>(mask)->GetReadOnlyPlane(0));
        // A face mask that marks nothing leaves no face to work on.
        if (box.IsEmpty())
            return;
        const uint32_t boxWidth = box.right - box.left;
        const uint32_t boxHeight = box.bottom - box.top;

        boost::intrusive_ptr<IDataVideo> colour = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        colour->Crop(box.left, box.top, boxWidth, boxHeight);
        mask->Crop(box.left, box.top, boxWidth, boxHeight);
        const boost::intrusive_ptr<const IDataVideo> face = mask;

        boost::intrusive_ptr<IDataVideo> luma = colour;
        m_converter->Process(luma);
        boost::intrusive_ptr<IDataVideo> glare = face->Copy(IDataVideo::COPY_MODE_DEEP);

        const uint8_t threshold = Threshold(MeanLuma(luma, face));
        int64_t glarePixels = Mark(luma, glare, threshold, face);
        m_morphology->Process(glare);

        boost::intrusive_ptr<IDataVideo> alpha = glare->Copy(IDataVideo::COPY_MODE_DEEP);
        const Details::PlaneTemplate<0> alphaPlane = alpha->GetWritablePlane(0);
        for (uint32_t y = 0; y < alphaPlane.GetHeight(); ++y) {
            uint8_t* row = alphaPlane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < alphaPlane.GetWidth(); ++x) {
                if (row[x])
                    row[x] = 127;
            }
        }

        int64_t previous = 0;
        while (glarePixels > 0 && std::llabs(previous - glarePixels) > 10) {
            previous = glarePixels;
            glarePixels = Repaint(colour, glare, threshold, pixelSize);
        }

        boost::intrusive_ptr<IDataVideo> output = frame->Copy(IDataVideo::COPY_MODE_VIEW);
        output->Crop(box.left, box.top, boxWidth, boxHeight);
        Blend(boost::intrusive_ptr<const IDataVideo>(alpha)->GetReadOnlyPlane(0),
              boost::intrusive_ptr<const IDataVideo>(colour)->GetReadOnlyPlane(0), output->GetWritablePlane(0),
              pixelSize);
    }

private:
    /// The mean luma of the pixels the face mask marks, truncated.
    static uint32_t MeanLuma(const boost::intrusive_ptr<const IDataVideo>& luma,
                             const boost::intrusive_ptr<const IDataVideo>& face)
    {
        const Details::PlaneTemplate<1> y = luma->GetReadOnlyPlane(0);
        const Details::PlaneTemplate<1> m = face->GetReadOnlyPlane(0);
        const uint32_t columns = y.GetWidth() / PixelSize(luma);
        // Summed in 64 bits: 32 would overflow on a face of 17 million pixels.
        uint64_t sum = 0;
        uint32_t count = 0;
        for (uint32_t row = 0; row < y.GetHeight(); ++row) {
            for (uint32_t column = 0; column < columns; ++column) {
                if (*m.GetOffsetPtr(column, row)) {
                    sum += *y.GetOffsetPtr(column, row);
                    ++count;
                }
            }
        }
        return count ? static_cast<uint32_t>(sum / count) : 0;
    }

    /// 255 - floor(2 (255 - mean) / 3): 85 for a black face, 255 for a white one.
    static uint8_t Threshold(uint32_t mean) { return static_cast<uint8_t>((2 * int32_t(mean) - 510) / 3 - 1); }

    /// Marks in the glare map the masked pixels brighter than the threshold
    /// (255) and clears the rest of the masked ones (0); the number marked.
    static int64_t Mark(const boost::intrusive_ptr<IDataVideo>& luma, const boost::intrusive_ptr<IDataVideo>& glare,
                        uint8_t threshold, const boost::intrusive_ptr<const IDataVideo>& where)
    {
        const boost::intrusive_ptr<const IDataVideo> readLuma = luma;
        const Details::PlaneTemplate<1> y = readLuma->GetReadOnlyPlane(0);
        const Details::PlaneTemplate<1> m = where->GetReadOnlyPlane(0);
        const Details::PlaneTemplate<0> g = glare->GetWritablePlane(0);
        const uint32_t columns = y.GetWidth() / PixelSize(readLuma);
        int64_t marked = 0;
        for (uint32_t row = 0; row < y.GetHeight(); ++row) {
            for (uint32_t column = 0; column < columns; ++column) {
                if (!*m.GetOffsetPtr(column, row))
                    continue;
                const bool bright = *y.GetOffsetPtr(column, row) > threshold;
                *g.GetOffsetPtr(column, row) = bright ? 255 : 0;
                marked += bright;
            }
        }
        return marked;
    }

    /// One pass of repainting: every glare pixel becomes the mean of the
    /// 7 x 7 window around it within the face box, in place (a window reads
    /// what this pass has repainted before it); then the glare map keeps only
    /// the pixels still too bright. The number still marked.
    int64_t Repaint(const boost::intrusive_ptr<IDataVideo>& colour, const boost::intrusive_ptr<IDataVideo>& glare,
                    uint8_t threshold, uint32_t pixelSize)
    {
        const Conf::FrameInfo info = colour->GetFrameInfo();
        const int32_t width = int32_t(info.width);
        const int32_t height = int32_t(info.height);
        const Details::PlaneTemplate<0> pixels = colour->GetWritablePlane(0);
        const Details::PlaneTemplate<1> map = boost::intrusive_ptr<const IDataVideo>(glare)->GetReadOnlyPlane(0);
        for (uint32_t y = 0; y < map.GetHeight(); ++y) {
            for (uint32_t x = 0; x < map.GetWidth(); ++x) {
                if (!*map.GetOffsetPtr(x, y))
                    continue;
                uint32_t sums[3] = {0, 0, 0};
                uint32_t count = 0;
                for (int32_t v = std::max(int32_t(y) - 3, 0); v <= std::min(int32_t(y) + 3, height - 1); ++v) {
                    for (int32_t u = std::max(int32_t(x) - 3, 0); u <= std::min(int32_t(x) + 3, width - 1); ++u) {
                        const uint8_t* p = pixels.GetOffsetPtr(uint32_t(u) * pixelSize, uint32_t(v));
                        sums[0] += p[0];
                        sums[1] += p[1];
                        sums[2] += p[2];
                        ++count;
                    }
                }
                uint8_t* p = pixels.GetOffsetPtr(x * pixelSize, y);
                for (int k = 0; k < 3; ++k)
                    p[k] = static_cast<uint8_t>(sums[k] / count);
            }
        }
        boost::intrusive_ptr<IDataVideo> luma = colour;
        m_converter->Process(luma);
        return Mark(luma, glare, threshold, glare);
    }

    /// The repainted colours into the photo under the alpha map, colour bytes only.
    static void Blend(const Details::PlaneTemplate<1>& alpha, const Details::PlaneTemplate<1>& repainted,
                      const Details::PlaneTemplate<0>& photo, uint32_t pixelSize)
    {
        for (uint32_t y = 0; y < alpha.GetHeight(); ++y) {
            const uint8_t* a = alpha.GetOffsetPtr(0, y);
            const uint8_t* c = repainted.GetOffsetPtr(0, y);
            uint8_t* o = photo.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < alpha.GetWidth(); ++x, c += pixelSize, o += pixelSize) {
                for (int k = 0; k < 3; ++k)
                    o[k] = static_cast<uint8_t>(std::min<uint32_t>(((255 - a[x]) * o[k] + a[x] * c[k]) / 255, 255));
            }
        }
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_faceMask;
    boost::intrusive_ptr<IOneInputEffectVideo> m_morphology;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> AutoGlareRemoveCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new AutoGlareRemove(factories));
}

} // namespace Orvane::Proc
