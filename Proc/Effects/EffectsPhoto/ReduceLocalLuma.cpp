#include "Proc/Effects/EffectsPhoto/ReduceLocalLuma.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "Proc/Effects/EffectsPhoto/Blend/AlphaBlendKernels.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectReduceLocalLuma.h"

#include <algorithm>

namespace {

using namespace Orvane;
using namespace Orvane::Proc;

/// Grey first, then the planar formats of luma and two chroma planes, in the
/// framework's order.
std::vector<PixFmt> WorkingFormats()
{
    std::vector<PixFmt> formats{PIX_FMT_GRAY8};
    for (const PixFmtDescription& description : PixFmtDescription::GetPixelFormatDescroptionsList()) {
        // Chroma is read from planes 1 and 2: a format that interleaves its
        // chroma in one plane is no working format.
        if ((description.GetFlags() & PixFmtDescription::FLAG_PLANAR) && description.GetComponentsCount() >= 3
            && description.GetPlanesCount() >= 3)
            formats.push_back(description.GetPixFmt());
    }
    return formats;
}

class ReduceLocalLuma : public EffectBaseTwoInput<SettingsEffectReduceLocalLuma>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ReduceLocalLuma(const ICoreFactories* factories)
        : EffectBaseTwoInput<SettingsEffectReduceLocalLuma>(factories),
          m_converter(m_effectFactory->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT)),
          m_blur(m_effectFactory->CreateOneInputEffect(SettingsEffectBlur::CLASS_ID, ImplNames::DEFAULT)),
          m_formats(WorkingFormats())
    {
        SettingsEffectBlur blur(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
        blur.SetDevX(1.0);
        blur.SetPlanesMask(1);
        m_blur->SetSettings(blur);
    }

protected:
    ~ReduceLocalLuma() override = default;

    void ProcessInternalImpl(boost::intrusive_ptr<IDataVideo>& frame,
                             const boost::intrusive_ptr<const IDataVideo>& mask) override
    {
        const Conf::FrameInfo photo = frame->GetFrameInfo();
        int64_t x = m_settings.GetX();
        int64_t y = m_settings.GetY();
        int64_t width = m_settings.GetWidth();
        int64_t height = m_settings.GetHeight();
        if (!(x < photo.width && y < photo.height && x + width >= 0 && y + height >= 0))
            return;

        boost::intrusive_ptr<IDataVideo> working;
        if (std::find(m_formats.begin(), m_formats.end(), frame->GetPixFmt()) != m_formats.end()) {
            working = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        } else {
            m_converter->SetSettings(SettingsColorspaceConverter(m_formats, true));
            working = frame;
            m_converter->Process(working);
        }

        if (x < 0) {
            width += x;
            x = 0;
        }
        if (y < 0) {
            height += y;
            y = 0;
        }
        width = std::min<int64_t>(width, photo.width - x);
        height = std::min<int64_t>(height, photo.height - y);
        const PixFmtDescription& description = *PixFmtDescription::Find(working->GetPixFmt());
        const uint32_t sx = description.GetChromaShiftW();
        const uint32_t sy = description.GetChromaShiftH();
        x &= -(int64_t(1) << sx);
        width &= -(int64_t(1) << sx);
        y &= -(int64_t(1) << sy);
        height &= -(int64_t(1) << sy);
        // A rectangle that clipping or the chroma grid leaves empty, or a mask
        // that does not cover it, changes nothing.
        const Conf::FrameInfo maskInfo = mask->GetFrameInfo();
        if (width <= 0 || height <= 0 || x + width > maskInfo.width || y + height > maskInfo.height)
            return;
        const uint32_t left = uint32_t(x);
        const uint32_t top = uint32_t(y);
        const uint32_t w = uint32_t(width);
        const uint32_t h = uint32_t(height);

        boost::intrusive_ptr<IDataVideo> view = working->Copy(IDataVideo::COPY_MODE_VIEW);
        view->Crop(left, top, w, h);
        const boost::intrusive_ptr<const IDataVideo> readView = view;
        const Details::PlaneTemplate<0> luma = view->GetWritablePlane(0);
        boost::intrusive_ptr<IDataVideo> maskView = mask->Copy(IDataVideo::COPY_MODE_SHARED);
        maskView->Crop(left, top, w, h);
        const Details::PlaneTemplate<1> weights = boost::intrusive_ptr<const IDataVideo>(maskView)->GetReadOnlyPlane(0);

        ReduceNearPeak(luma, weights, Peak(readView->GetReadOnlyPlane(0)));
        if (description.GetComponentsCount() > 1)
            PullChroma(view, weights, w, h, sx, sy);

        boost::intrusive_ptr<IDataVideo> blurred = m_frameFactory->Create(PIX_FMT_GRAY8, readView->GetFrameInfo());
        CopyPlane(readView->GetReadOnlyPlane(0), blurred->GetWritablePlane(0));
        m_blur->Process(blurred);
        const Details::PlaneTemplate<1> soft = boost::intrusive_ptr<const IDataVideo>(blurred)->GetReadOnlyPlane(0);
        AlphaBlendPlanesKernel(luma.GetData(), int32_t(luma.GetPitch()), soft.GetData(), int32_t(soft.GetPitch()),
                               weights.GetData(), int32_t(weights.GetPitch()), w, h, 255);
        frame = working;
    }

private:
    static int32_t Peak(const Details::PlaneTemplate<1>& luma)
    {
        int32_t peak = 0;
        for (uint32_t row = 0; row < luma.GetHeight(); ++row) {
            const uint8_t* p = luma.GetOffsetPtr(0, row);
            peak = std::max<int32_t>(peak, *std::max_element(p, p + luma.GetWidth()));
        }
        return peak;
    }

    /// Lumas within 20 levels of the peak lose up to 20, by the mask.
    static void ReduceNearPeak(const Details::PlaneTemplate<0>& luma, const Details::PlaneTemplate<1>& weights,
                               int32_t peak)
    {
        for (uint32_t row = 0; row < weights.GetHeight(); ++row) {
            const uint8_t* m = weights.GetOffsetPtr(0, row);
            uint8_t* l = luma.GetOffsetPtr(0, row);
            for (uint32_t column = 0; column < weights.GetWidth(); ++column) {
                if (int32_t(l[column]) > peak - 20)
                    l[column] = static_cast<uint8_t>(std::max<int32_t>(0, l[column] - (20 * m[column]) / 255));
            }
        }
    }

    /// Masked chroma moves toward the rectangle's mean chroma; a mask byte of
    /// 128 or more moves it all the way.
    static void PullChroma(const boost::intrusive_ptr<IDataVideo>& view, const Details::PlaneTemplate<1>& weights,
                           uint32_t width, uint32_t height, uint32_t sx, uint32_t sy)
    {
        const Details::PlaneTemplate<0> planes[2] = {view->GetWritablePlane(1), view->GetWritablePlane(2)};
        const int64_t columns = -((-int64_t(width)) >> sx);
        const int64_t rows = -((-int64_t(height)) >> sy);
        int64_t means[2];
        for (int i = 0; i < 2; ++i) {
            int64_t sum = 0;
            for (uint32_t row = 0; row < planes[i].GetHeight(); ++row) {
                const uint8_t* p = planes[i].GetOffsetPtr(0, row);
                for (uint32_t column = 0; column < planes[i].GetWidth(); ++column)
                    sum += p[column];
            }
            means[i] = sum / (columns * rows);
        }
        for (int64_t r = 0; r < rows; ++r) {
            const uint8_t* m = weights.GetOffsetPtr(0, uint32_t(r << sy));
            for (int64_t c = 0; c < columns; ++c) {
                const int64_t weight = std::min<int64_t>(2 * m[c << sx], 255);
                if (weight == 0)
                    continue;
                for (int i = 0; i < 2; ++i) {
                    uint8_t& value = *planes[i].GetOffsetPtr(uint32_t(c), uint32_t(r));
                    const int64_t moved = value + ((means[i] - value) * weight) / 255;
                    value = static_cast<uint8_t>(std::clamp<int64_t>(moved, 0, 255));
                }
            }
        }
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_blur;
    const std::vector<PixFmt> m_formats;
};

} // namespace

namespace Orvane::Proc {

boost::intrusive_ptr<ITwoInputEffectVideo> ReduceLocalLumaCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<ITwoInputEffectVideo>(new ReduceLocalLuma(factories));
}

} // namespace Orvane::Proc
