#include "Proc/Effects/EffectsPhoto/Matting.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Effects/EffectsPhoto/Matting/GlobalSampling.h"
#include "Proc/Effects/EffectsPhoto/Matting/TrimapRegions.h"
#include "Proc/Settings/Blur/SettingsEffectGuidedFilter.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"
#include "ProcBridge/ProgressControllerStub.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

/// The longest side that is matted at full size.
constexpr uint32_t LONGEST_SIDE = 1920;

uint32_t BytesPerPixel(PixFmt format)
{
    return PixFmtDescription::Find(format)->GetPlanWidthSize(1, 0);
}

TrimapRegions::View ViewOf(const IDataVideo& frame)
{
    const Details::PlaneTemplate<1> plane = frame.GetReadOnlyPlane(0);
    const Conf::FrameInfo info = frame.GetFrameInfo();
    return {plane.GetData(), plane.GetPitch(), BytesPerPixel(frame.GetPixFmt()), info.width, info.height};
}

class Matting final : public EffectBaseVarInput<SettingsEffectMatting>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
    typedef EffectBaseVarInput<SettingsEffectMatting> Base;

public:
    explicit Matting(const ICoreFactories* factories)
        : Base(factories),
          m_guidedFilter(
              m_effectFactory->CreateTwoInputEffect(SettingsEffectGuidedFilter::CLASS_ID, ImplNames::DEFAULT)),
          m_maskResizer(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          m_imageResizer(m_effectFactory->CreateOneInputEffect(SettingsResizer::CLASS_ID, ImplNames::DEFAULT)),
          m_progress(MakeProgressControllerStub())
    {
        m_guidedFilter->SetSettings(SettingsEffectGuidedFilter(10, -1, 1e-5));
    }

    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        m_progress = controller ? controller : MakeProgressControllerStub();
    }

protected:
    ~Matting() override = default;

    boost::intrusive_ptr<IDataVideo> ProcessInternalImpl(std::vector<boost::intrusive_ptr<IDataVideo>>& inputs) override
    {
        if (inputs.size() < 3 || !inputs[0] || !inputs[1] || !inputs[2])
            ORVANE_THROW_LOGIC_ERROR("invalid data count");
        boost::intrusive_ptr<IDataVideo> mask = inputs[0];
        boost::intrusive_ptr<IDataVideo> trimap = inputs[1];
        boost::intrusive_ptr<IDataVideo> image = inputs[2];
        if (!HasBothLabels(*trimap))
            return nullptr;

        const Conf::FrameInfo info = inputs[0]->GetFrameInfo();
        const uint32_t longest = std::max(info.width, info.height);
        if (longest > LONGEST_SIDE) {
            const double factor = double(LONGEST_SIDE) / double(longest);
            ResizeFrame(mask, factor);
            ResizeFrame(trimap, factor);
            ResizeFrame(image, factor);
            // Scaling blends labels: what lies between them joins the
            // unknown band.
            if (trimap->GetPixFmt() == PIX_FMT_GRAY8) {
                const Details::PlaneTemplate<0> plane = trimap->GetWritablePlane(0);
                for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
                    uint8_t* row = plane.GetOffsetPtr(0, y);
                    for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                        if (row[x] != 0 && row[x] != 128 && row[x] != 255)
                            row[x] = 128;
                }
            }
        }
        const boost::intrusive_ptr<IDataVideo> labels = trimap->Copy(IDataVideo::COPY_MODE_DEEP);
        const boost::intrusive_ptr<IDataVideo> partitioned = trimap->Copy(IDataVideo::COPY_MODE_DEEP);
        const std::vector<CropInfo> regions = TrimapRegions::Partition(ViewOf(*partitioned));

        m_progress->Notify(Core::IProgressController::NOTIFY_START);
        m_progress->SetMaximum(11 * int64_t(regions.size()));
        m_progress->SetProgress(0);
        const uint32_t maskBytes = BytesPerPixel(mask->GetPixFmt());
        const uint32_t labelBytes = BytesPerPixel(labels->GetPixFmt());
        for (const CropInfo& region : regions) {
            const uint32_t x0 = region.left;
            const uint32_t y0 = region.top;
            const uint32_t w = region.right - region.left;
            const uint32_t h = region.bottom - region.top;
            boost::intrusive_ptr<IDataVideo> trimapView = trimap->Copy(IDataVideo::COPY_MODE_VIEW);
            boost::intrusive_ptr<IDataVideo> imageView = image->Copy(IDataVideo::COPY_MODE_VIEW);
            trimapView->Crop(x0, y0, w, h);
            imageView->Crop(x0, y0, w, h);
            std::vector<uint8_t> estimate;
            if (!GlobalSampling::EstimateRegionAlpha(ViewOf(*trimapView), ViewOf(*imageView), *m_progress, estimate)) {
                m_progress->Notify(Core::IProgressController::NOTIFY_FAILED);
                return nullptr;
            }
            boost::intrusive_ptr<IDataVideo> alpha =
                m_frameFactory->Create(trimapView->GetPixFmt(), imageView->GetFrameInfo());
            const uint32_t alphaBytes = BytesPerPixel(alpha->GetPixFmt());
            {
                const Details::PlaneTemplate<0> plane = alpha->GetWritablePlane(0);
                for (uint32_t y = 0; y < h; ++y) {
                    uint8_t* row = plane.GetOffsetPtr(0, y);
                    for (uint32_t x = 0; x < w; ++x)
                        row[x * alphaBytes] = estimate[size_t(y) * w + x];
                }
            }
            m_guidedFilter->Process(alpha, imageView);

            // Only the unknown pixels take the estimate; known ones keep the
            // mask's own values.
            const Details::PlaneTemplate<1> filtered = static_cast<const IDataVideo&>(*alpha).GetReadOnlyPlane(0);
            const Details::PlaneTemplate<1> known = static_cast<const IDataVideo&>(*labels).GetReadOnlyPlane(0);
            const Details::PlaneTemplate<0> target = mask->GetWritablePlane(0);
            const uint32_t filteredBytes = BytesPerPixel(alpha->GetPixFmt());
            for (uint32_t y = 0; y < h; ++y) {
                const uint8_t* labelRow = known.GetOffsetPtr(0, y0 + y);
                const uint8_t* filteredRow = filtered.GetOffsetPtr(0, y);
                uint8_t* maskRow = target.GetOffsetPtr(0, y0 + y);
                for (uint32_t x = 0; x < w; ++x)
                    if (labelRow[(x0 + x) * labelBytes] == 128)
                        maskRow[(x0 + x) * maskBytes] = filteredRow[x * filteredBytes];
            }
        }

        SettingsResizer resize;
        resize.resizeMethod = SettingsResizer::RESIZE_METHOD_BILINEAR;
        resize.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT, inputs[0]->GetFrameInfo());
        resize.oddWidthAllowed = true;
        resize.oddHeightAllowed = true;
        m_maskResizer->SetSettings(resize);
        m_maskResizer->Process(mask);
        m_progress->Notify(Core::IProgressController::NOTIFY_FINISHED);
        return mask;
    }

private:
    static bool HasBothLabels(const IDataVideo& trimap)
    {
        const TrimapRegions::View view = ViewOf(trimap);
        bool background = false;
        bool foreground = false;
        for (uint32_t y = 0; y < view.height; ++y)
            for (uint32_t x = 0; x < view.width; ++x) {
                const uint8_t label = view.At(x, y);
                background = background || label == 0;
                foreground = foreground || label == 255;
                if (background && foreground)
                    return true;
            }
        return false;
    }

    void ResizeFrame(boost::intrusive_ptr<IDataVideo>& frame, double factor) const
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        SettingsResizer resize;
        resize.resizeMethod = SettingsResizer::RESIZE_METHOD_AREA;
        resize.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT,
                             Conf::FrameInfo(uint32_t(info.width * factor + 0.5), uint32_t(info.height * factor + 0.5),
                                             info.aspectX, info.aspectY));
        resize.oddWidthAllowed = true;
        resize.oddHeightAllowed = true;
        const boost::intrusive_ptr<IOneInputEffectVideo>& resizer =
            frame->GetPixFmt() == PIX_FMT_GRAY8 ? m_maskResizer : m_imageResizer;
        resizer->SetSettings(resize);
        resizer->Process(frame);
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_guidedFilter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_maskResizer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_imageResizer;
    boost::intrusive_ptr<Core::IProgressController> m_progress;
};

} // namespace

boost::intrusive_ptr<IVarInputEffectVideo> MattingCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IVarInputEffectVideo>(new Matting(factories));
}

boost::intrusive_ptr<Core::IProgressController> MakeProgressControllerStub()
{
    return Core::ProgressControllerStub::Create();
}

} // namespace Orvane::Proc
