#include "Proc/Effects/EffectsPhoto/RemoveBackground.h"

#include "ParamCore/CropInfo.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectBlur.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsEffectMidEqualizer.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Orvane::Proc {

namespace {

class RemoveBackground final : public EffectBaseVarInput<SettingsEffectRemoveBackground>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
    typedef EffectBaseVarInput<SettingsEffectRemoveBackground> Base;

public:
    explicit RemoveBackground(const ICoreFactories* factories)
        : Base(factories),
          m_converter(One(SettingsColorspaceConverter::CLASS_ID)),
          m_resizer(One(SettingsResizer::CLASS_ID)),
          m_blur(One(SettingsEffectBlur::CLASS_ID)),
          m_smoothMorphology(One(SettingsEffectMorphology::CLASS_ID)),
          m_maskMorphology(One(SettingsEffectMorphology::CLASS_ID)),
          m_alphaExtractor(One(SettingsEffectAlphaExtractor::CLASS_ID)),
          m_alphaInserter(Two(SettingsEffectAlphaInserter::CLASS_ID)),
          m_blender(Two(SettingsEffectImageBlender::CLASS_ID)),
          m_equalizer(Two(SettingsEffectMidEqualizer::CLASS_ID))
    {
        m_equalizer->SetSettings(SettingsEffectMidEqualizer());
    }

    void SetSettings(const SettingsEffectRemoveBackground& settings) override
    {
        m_settings = settings;
        if (m_settings.GetSmooth() != 0) {
            SettingsEffectBlur blur(SettingsEffectBlur::ALGORITHM_GAUSSIAN);
            blur.SetDevX(1.0);
            blur.SetDevY(1.0);
            m_blur->SetSettings(blur);
            m_smoothMorphology->SetSettings(
                SettingsEffectMorphology(SettingsEffectMorphology::Erode, 1, SettingsEffectMorphology::Rectangle, 2));
        }
        const int32_t morph = m_settings.GetMorph();
        if (morph != 0)
            m_maskMorphology->SetSettings(
                SettingsEffectMorphology(morph > 0 ? SettingsEffectMorphology::Dilate : SettingsEffectMorphology::Erode,
                                         std::abs(morph), SettingsEffectMorphology::Rectangle, 2));
    }
    using Base::SetSettings;

protected:
    ~RemoveBackground() override = default;

    boost::intrusive_ptr<IDataVideo> ProcessInternalImpl(std::vector<boost::intrusive_ptr<IDataVideo>>& inputs) override
    {
        if (inputs.size() < 2 || !inputs[0] || !inputs[1])
            ORVANE_THROW_LOGIC_ERROR("invalid data count");
        const boost::intrusive_ptr<IDataVideo>& image = inputs[0];
        const boost::intrusive_ptr<IDataVideo>& objectMask = inputs[1];
        const boost::intrusive_ptr<IDataVideo> background = inputs.size() > 2 ? inputs[2] : nullptr;

        boost::intrusive_ptr<IDataVideo> out = image->Copy(IDataVideo::COPY_MODE_VIEW);
        const CropInfo box = BoundingBox(*objectMask);
        if (box.IsEmpty())
            ORVANE_THROW_EFFECT_ERROR("Mask is empty");
        const uint32_t width = box.right - box.left;
        const uint32_t height = box.bottom - box.top;

        boost::intrusive_ptr<IDataVideo> mask = objectMask->Copy(IDataVideo::COPY_MODE_SHARED);
        if (m_settings.GetMorph() != 0)
            m_maskMorphology->Process(mask);
        out->Crop(box.left, box.top, width, height);
        mask->Crop(box.left, box.top, width, height);
        mask = mask->Copy(IDataVideo::COPY_MODE_DEEP);

        LimitByAlpha(out, mask);
        if (m_settings.GetSmooth() > 0)
            mask = AccumulateMask(mask, width, height, m_settings.GetSmooth());
        if (background && m_settings.GetAdaptValue() != 0)
            AdaptColors(out, background);

        m_converter->SetSettings(SettingsColorspaceConverter(PIX_FMT_BGRA, true));
        m_converter->Process(out);
        m_alphaInserter->Process(out, mask);
        return out;
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> One(const std::string& classId) const
    {
        return m_effectFactory->CreateOneInputEffect(classId, ImplNames::DEFAULT);
    }

    boost::intrusive_ptr<ITwoInputEffectVideo> Two(const std::string& classId) const
    {
        return m_effectFactory->CreateTwoInputEffect(classId, ImplNames::DEFAULT);
    }

    static CropInfo BoundingBox(const IDataVideo& mask)
    {
        CropInfo box(UINT32_MAX, 0, UINT32_MAX, 0);
        const Details::PlaneTemplate<1> plane = mask.GetReadOnlyPlane(0);
        const uint32_t columns = mask.GetFrameInfo().width;
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < std::min(columns, plane.GetWidth()); ++x)
                if (row[x] != 0)
                    box.Apart(x, y);
        }
        return box;
    }

    void LimitByAlpha(const boost::intrusive_ptr<IDataVideo>& out, const boost::intrusive_ptr<IDataVideo>& mask) const
    {
        boost::intrusive_ptr<IDataVideo> alpha = out;
        m_alphaExtractor->Process(alpha);
        if (!alpha)
            return;
        const Details::PlaneTemplate<0> plane = mask->GetWritablePlane(0);
        const Details::PlaneTemplate<1> limit = static_cast<const IDataVideo&>(*alpha).GetReadOnlyPlane(0);
        for (uint32_t y = 0; y < std::min(plane.GetHeight(), limit.GetHeight()); ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            const uint8_t* alphaRow = limit.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < std::min(plane.GetWidth(), limit.GetWidth()); ++x)
                row[x] = std::min(row[x], alphaRow[x]);
        }
    }

    /// The mean of the mask over `steps` erosions of it, blurred with a
    /// black margin of two pixels so that the box's edge fades to 0. The sums
    /// are 32-bit: 257 steps of 255 would already wrap 16 bits.
    boost::intrusive_ptr<IDataVideo> AccumulateMask(boost::intrusive_ptr<IDataVideo> mask, uint32_t width,
                                                    uint32_t height, int32_t steps) const
    {
        std::vector<uint32_t> sums(size_t(width) * height, 0);
        const auto add = [&sums, width, height](const boost::intrusive_ptr<IDataVideo>& frame) {
            const Details::PlaneTemplate<1> plane = static_cast<const IDataVideo&>(*frame).GetReadOnlyPlane(0);
            for (uint32_t y = 0; y < height; ++y) {
                const uint8_t* row = plane.GetOffsetPtr(0, y);
                for (uint32_t x = 0; x < width; ++x)
                    sums[size_t(y) * width + x] += row[x];
            }
        };
        add(mask);
        for (int32_t i = 0; i < steps; ++i) {
            m_smoothMorphology->Process(mask);
            add(mask);
        }
        boost::intrusive_ptr<IDataVideo> padded =
            m_frameFactory->Create(PIX_FMT_GRAY8, Conf::FrameInfo(width + 4, height + 4, 1, 1));
        padded->Fill(Color::Black(0));
        const Details::PlaneTemplate<0> plane = padded->GetWritablePlane(0);
        const uint32_t divisor = uint32_t(steps) + 1;
        for (uint32_t y = 0; y < height; ++y) {
            uint8_t* row = plane.GetOffsetPtr(2, y + 2);
            for (uint32_t x = 0; x < width; ++x)
                row[x] = static_cast<uint8_t>(std::min<uint32_t>(255, sums[size_t(y) * width + x] / divisor));
        }
        m_blur->Process(padded);
        padded->Crop(2, 2, width, height);
        return padded;
    }

    void AdaptColors(boost::intrusive_ptr<IDataVideo>& out, const boost::intrusive_ptr<IDataVideo>& background) const
    {
        const Conf::FrameInfo outInfo = out->GetFrameInfo();
        const Conf::FrameInfo backgroundInfo = background->GetFrameInfo();
        const double wo = outInfo.width, ho = outInfo.height;
        const double wb = backgroundInfo.width, hb = backgroundInfo.height;
        const double scaleX = m_settings.GetScaleX();
        const double scaleY = m_settings.GetScaleY();
        const double k = std::min({wb / (scaleX * wo), hb / (scaleY * ho), 1.0});
        const int64_t nw = static_cast<int64_t>(scaleX * wo * k + 0.5);
        const int64_t nh = static_cast<int64_t>(scaleY * ho * k + 0.5);
        const auto place = [](double side, double position, int64_t size) {
            const int64_t room = std::max<int64_t>(int64_t(side) - size, 0);
            const int64_t centred = static_cast<int64_t>(std::max(side * position - double(size / 2), 0.0));
            return std::min(room, centred);
        };
        const int64_t x = place(wb, m_settings.GetPositionX(), nw);
        const int64_t y = place(hb, m_settings.GetPositionY(), nh);
        boost::intrusive_ptr<IDataVideo> part = background->Copy(IDataVideo::COPY_MODE_VIEW);
        part->Crop(uint32_t(x), uint32_t(y), uint32_t(std::max<int64_t>(1, std::min(nw, int64_t(wb) - x))),
                   uint32_t(std::max<int64_t>(1, std::min(nh, int64_t(hb) - y))));

        uint32_t aspectX = outInfo.aspectX, aspectY = outInfo.aspectY;
        const uint32_t divisor = std::gcd(aspectX, aspectY);
        if (divisor > 1) {
            aspectX /= divisor;
            aspectY /= divisor;
        }
        SettingsResizer resize;
        resize.oddWidthAllowed = true;
        resize.oddHeightAllowed = true;
        resize.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT,
                             Conf::FrameInfo(uint32_t(wo * 1.05 + 0.5), uint32_t(ho * 1.05 + 0.5), aspectX, aspectY));
        resize.resizeMethod = SettingsResizer::RESIZE_METHOD_REDUCE;
        m_resizer->SetSettings(resize);
        m_resizer->Process(part);

        boost::intrusive_ptr<IDataVideo> equalised = out;
        m_equalizer->Process(equalised, part);
        m_converter->SetSettings(SettingsColorspaceConverter(out->GetPixFmt(), true));
        m_converter->Process(equalised);
        m_blender->SetSettings(SettingsEffectImageBlender(m_settings.GetAdaptValue() * 255 / 100, 0, 0,
                                                          SettingsEffectImageBlender::BlendAlphaMode(1)));
        m_blender->Process(out, equalised);
    }

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_resizer;
    boost::intrusive_ptr<IOneInputEffectVideo> m_blur;
    boost::intrusive_ptr<IOneInputEffectVideo> m_smoothMorphology;
    boost::intrusive_ptr<IOneInputEffectVideo> m_maskMorphology;
    boost::intrusive_ptr<IOneInputEffectVideo> m_alphaExtractor;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_alphaInserter;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_equalizer;
};

} // namespace

boost::intrusive_ptr<IVarInputEffectVideo> RemoveBackgroundCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IVarInputEffectVideo>(new RemoveBackground(factories));
}

} // namespace Orvane::Proc
