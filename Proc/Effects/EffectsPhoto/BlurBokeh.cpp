#include "Proc/Effects/EffectsPhoto/BlurBokeh.h"

#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/Details/BokehConvolution.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"
#include "ProcBridge/ErrorInfo.h"

#include <algorithm>

namespace Orvane::Proc {

namespace {

/// The largest side of the working copy.
constexpr uint32_t BOKEH_WORKING_SIDE = 512;

class BlurBokeh : public EffectBaseCSCOneInput<SettingsEffectBlurBokeh>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit BlurBokeh(const ICoreFactories* factories)
        : EffectBaseCSCOneInput<SettingsEffectBlurBokeh>(factories),
          m_generator(Create1(SettingsEffectVideoGenerator::CLASS_ID)),
          m_greyConverter(Create1(SettingsColorspaceConverter::CLASS_ID)),
          m_upscaler(Create1(SettingsResizer::CLASS_ID)),
          m_downscaler(Create1(SettingsResizer::CLASS_ID)),
          m_kernelScaler(Create1(SettingsResizer::CLASS_ID)),
          m_blender(m_effectFactory->CreateTwoInputEffect(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT)),
          m_alphaExtractor(Create1(SettingsEffectExtraAlphaExtractor::CLASS_ID))
    {
        m_greyConverter->SetSettings(SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
        m_alphaExtractor->SetSettings(SettingsEffectExtraAlphaExtractor(PIX_FMT_RGB24));
    }

    /// The generator and the blender are told the held settings on every
    /// call, changed or not.
    void SetSettings(const SettingsEffectBlurBokeh& settings) override
    {
        EffectBaseCSCOneInput<SettingsEffectBlurBokeh>::SetSettings(settings);
        m_generator->SetSettings(m_settings.GetBokeh());
        m_blender->SetSettings(
            SettingsEffectImageBlender(Alpha(), 0, 0, SettingsEffectImageBlender::BLEND_ALPHA_MULTIPLY));
    }
    using EffectBaseCSCOneInput<SettingsEffectBlurBokeh>::SetSettings;

    /// New settings build a new kernel on the next frame.
    void Reset() override
    {
        EffectBaseCSCOneInput<SettingsEffectBlurBokeh>::Reset();
        m_kernelReady = false;
    }

protected:
    ~BlurBokeh() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_RGB24, PIX_FMT_BGR24};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        const Conf::FrameInfo info = frame->GetFrameInfo();
        if (info != m_configured)
            ConfigureScalers(info);

        boost::intrusive_ptr<IDataVideo> working = frame;
        m_downscaler->Process(working);
        const boost::intrusive_ptr<const IDataVideo> copy = working;
        const Conf::FrameInfo size = copy->GetFrameInfo();
        if (!m_kernelReady)
            BuildKernel(size);
        if (size.width <= m_kernel.width || size.height <= m_kernel.height)
            BOOST_THROW_EXCEPTION(EffectException() << TagTranscodingErrorCode(TRANSCODING_ERROR_BAD_PARAMETERS)
                                                    << TagCallStack(GetCallStack()));

        boost::intrusive_ptr<IDataVideo> result = m_frameFactory->Create(copy->GetPixFmt(), size);
        Details::ConvolveBokeh(copy->GetReadOnlyPlane(0), result->GetWritablePlane(0), m_kernel,
                               m_settings.GetImageThreshold(), m_settings.GetImageGain());
        m_upscaler->Process(result);
        const Conf::FrameInfo enlarged = result->GetFrameInfo();
        if (enlarged.width > info.width || enlarged.height > info.height)
            result->Crop(0, 0, info.width, info.height);

        boost::intrusive_ptr<IDataVideo> mask = result;
        m_greyConverter->Process(mask);
        ApplyHighlightMask(mask);
        boost::intrusive_ptr<IDataVideo> extracted = mask;
        m_alphaExtractor->Process(extracted);

        // The mask rides on a frame object of its own over the input's pixels,
        // so that no frame outlives the mask planes it refers to.
        const boost::intrusive_ptr<IDataVideo> input = frame->Copy(IDataVideo::COPY_MODE_SHARED);
        const uint32_t planes = input->GetPlanesCount();
        input->SetPlane(planes, boost::intrusive_ptr<const IDataVideo>(mask)->GetReadOnlyPlane(0));
        input->SetPlane(planes + 1, boost::intrusive_ptr<const IDataVideo>(extracted)->GetReadOnlyPlane(0));
        m_blender->Process(result, input);
        frame = result;
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> Create1(const std::string& classId) const
    {
        return m_effectFactory->CreateOneInputEffect(classId, ImplNames::DEFAULT);
    }

    /// 255 at strength 0 down to 0 at strength 1, in a byte.
    int Alpha() const { return static_cast<uint8_t>(static_cast<int32_t>(255.0 - 255.0 * m_settings.GetStrength())); }

    void ConfigureScalers(const Conf::FrameInfo& info)
    {
        m_configured = info;
        SettingsResizer down;
        down.resizeMethod = SettingsResizer::RESIZE_METHOD_REDUCE;
        down.SetCustomMode(SettingsResizer::CUSTOM_MODE_FIT,
                           Conf::FrameInfo(BOKEH_WORKING_SIDE, BOKEH_WORKING_SIDE, info.aspectX, info.aspectY));
        m_downscaler->SetSettings(down);
        // Even sizes, cut back to the input's afterwards.
        SettingsResizer up;
        up.resizeMethod = SettingsResizer::RESIZE_METHOD_ENLARGE;
        up.SetCustomMode(
            SettingsResizer::CUSTOM_MODE_EXACT,
            Conf::FrameInfo(info.width + info.width % 2, info.height + info.height % 2, info.aspectX, info.aspectY));
        m_upscaler->SetSettings(up);
    }

    /// The shape from the generator, scaled to the settings' fraction of the
    /// working copy's shorter side, in grey. A kernel that turns out too
    /// large for the copy stays built: the settings ask for it.
    void BuildKernel(const Conf::FrameInfo& copy)
    {
        boost::intrusive_ptr<IDataVideo> shape;
        m_generator->Process(shape);
        const Conf::FrameInfo shapeSize = shape->GetFrameInfo();
        SettingsResizer scale;
        scale.resizeMethod = SettingsResizer::RESIZE_METHOD_ENLARGE;
        scale.SetCustomScale(m_settings.GetSize() * std::min(copy.width, copy.height)
                             / std::min(shapeSize.width, shapeSize.height));
        m_kernelScaler->SetSettings(scale);
        m_kernelScaler->Process(shape);
        m_greyConverter->Process(shape);
        Details::BuildBokehKernel(boost::intrusive_ptr<const IDataVideo>(shape)->GetReadOnlyPlane(0),
                                  m_settings.GetBokehThreshold(), m_settings.GetBokehGain(), m_kernel);
        m_kernelReady = true;
    }

    /// Dark and middle tones of the blurred picture 255, its brightest 5 per
    /// cent the blender's alpha or less.
    void ApplyHighlightMask(const boost::intrusive_ptr<IDataVideo>& grey) const
    {
        const Details::PlaneTemplate<0> plane = grey->GetWritablePlane(0);
        std::array<uint64_t, 256> histogram{};
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            const uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                ++histogram[row[x]];
        }
        const std::array<uint8_t, 256> table = Details::HighlightTable(
            histogram, plane.GetWidth() * plane.GetHeight(), m_settings.GetThreshold(), static_cast<uint8_t>(Alpha()));
        for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                row[x] = table[row[x]];
        }
    }

    RefCountImpl m_refCount;
    bool m_kernelReady = false;
    Details::BokehKernel m_kernel;
    boost::intrusive_ptr<IOneInputEffectVideo> m_generator;
    boost::intrusive_ptr<IOneInputEffectVideo> m_greyConverter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_upscaler;
    boost::intrusive_ptr<IOneInputEffectVideo> m_downscaler;
    boost::intrusive_ptr<IOneInputEffectVideo> m_kernelScaler;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    boost::intrusive_ptr<IOneInputEffectVideo> m_alphaExtractor;
    Conf::FrameInfo m_configured{0, 0, 0, 0};
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> BlurBokehCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new BlurBokeh(factories));
}

} // namespace Orvane::Proc
