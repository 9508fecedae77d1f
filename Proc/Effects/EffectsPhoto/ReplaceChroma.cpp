#include "Proc/Effects/EffectsPhoto/ReplaceChroma.h"

#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectColorBalance.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Effects/EffectsPhoto/Curves/HermiteSegment.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectReplaceChroma.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace Orvane::Proc {

namespace {

typedef Color (*Decoder)(uint32_t);

/// The working formats, four bytes a pixel, and how a pixel read as a
/// little-endian word becomes a colour.
const std::array<std::pair<PixFmt, Decoder>, 4> DECODERS{{
    {PIX_FMT_RGBA, &Color::FromRGBA},
    {PIX_FMT_BGRA, &Color::FromBGRA},
    {PIX_FMT_ARGB, &Color::FromARGB},
    {PIX_FMT_ABGR, &Color::FromABGR},
}};

Decoder FindDecoder(PixFmt format)
{
    for (const auto& entry : DECODERS) {
        if (entry.first == format)
            return entry.second;
    }
    return nullptr;
}

Color Decode(Decoder decoder, const uint8_t* pixel)
{
    uint32_t word;
    std::memcpy(&word, pixel, 4);
    return decoder(word);
}

/// The distance of two colours in the colour cube.
double Distance(int r0, int g0, int b0, int r1, int g1, int b1)
{
    return std::sqrt(double((r0 - r1) * (r0 - r1) + (g0 - g1) * (g0 - g1) + (b0 - b1) * (b0 - b1)));
}

class ReplaceChroma : public EffectBaseCSCOneInput<SettingsEffectReplaceChroma>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ReplaceChroma(const ICoreFactories* factories)
        : EffectBaseCSCOneInput<SettingsEffectReplaceChroma>(factories),
          m_process([this](boost::intrusive_ptr<IDataVideo>& frame) { ReplaceWholeFrame(frame); }),
          m_alphaInserter(Create2(SettingsEffectAlphaInserter::CLASS_ID)),
          m_blender(Create2(SettingsEffectImageBlender::CLASS_ID)),
          m_lumaConverter(Create1(SettingsColorspaceConverter::CLASS_ID)),
          m_colorBalance(Create1(SettingsEffectColorBalance::CLASS_ID)),
          m_downscaler(Create1(SettingsResizer::CLASS_ID)), m_upscaler(Create1(SettingsResizer::CLASS_ID))
    {
        m_maskTable.fill(0);
        m_alphaInserter->SetSettings(SettingsEffectAlphaInserter());
        m_lumaConverter->SetSettings(
            SettingsColorspaceConverter({PIX_FMT_YUV420P, PIX_FMT_YUV422P, PIX_FMT_YUV444P, PIX_FMT_YUV410P,
                                         PIX_FMT_YUV411P, PIX_FMT_YUV440P, PIX_FMT_YUVA444P, PIX_FMT_YUVA422P},
                                        true));
    }

    /// Settings with the base colour bind the base-colour mode and build its
    /// curve and mask table; without it the mode stays as it was.
    void SetSettings(const SettingsEffectReplaceChroma& settings) override
    {
        EffectBaseCSCOneInput<SettingsEffectReplaceChroma>::SetSettings(settings);
        if (!m_settings.GetUseBaseColor())
            return;
        m_process = [this](boost::intrusive_ptr<IDataVideo>& frame) { ReplaceNearBaseColour(frame); };
        SetUpBaseColour();
    }
    using EffectBaseCSCOneInput<SettingsEffectReplaceChroma>::SetSettings;

protected:
    ~ReplaceChroma() override = default;

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_RGBA, PIX_FMT_BGRA, PIX_FMT_ARGB, PIX_FMT_ABGR};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& /*source*/) override
    {
        m_process(frame);
    }

private:
    boost::intrusive_ptr<IOneInputEffectVideo> Create1(const std::string& classId) const
    {
        return m_effectFactory->CreateOneInputEffect(classId, ImplNames::DEFAULT);
    }

    boost::intrusive_ptr<ITwoInputEffectVideo> Create2(const std::string& classId) const
    {
        return m_effectFactory->CreateTwoInputEffect(classId, ImplNames::DEFAULT);
    }

    void SetUpBaseColour()
    {
        m_blender->SetSettings(SettingsEffectImageBlender(m_settings.GetStrength(), 0, 0,
                                                          SettingsEffectImageBlender::BLEND_ALPHA_MULTIPLY));
        const Color& base = m_settings.GetBaseColor();
        auto farthestOf = [](int c) { return std::max(c, 255 - c); };
        const int farR = farthestOf(base.r);
        const int farG = farthestOf(base.g);
        const int farB = farthestOf(base.b);
        const double farthest = std::sqrt(double(farR * farR + farG * farG + farB * farB));
        m_curve = std::make_unique<HermiteSegment>(0.0, 255.0, 0.0, farthest, 0.0, 0.0);

        const int32_t g = EvaluateHermiteSegment(*m_curve, m_settings.GetMaxThreshold() * farthest);
        const int32_t h = EvaluateHermiteSegment(*m_curve, m_settings.GetMinThreshold() * farthest);
        // Thresholds of one similarity give no ramp to lay the levels on.
        m_maskDefined = g != h;
        if (!m_maskDefined)
            return;
        const int32_t low = m_settings.GetMinValue();
        const int32_t high = m_settings.GetMaxValue();
        for (int32_t i = 0; i < 256; ++i) {
            const int32_t v = low + ((high - low) * (i - h)) / (g - h);
            m_maskTable[size_t(i)] = static_cast<uint8_t>(std::clamp(v, std::min(low, high), std::max(low, high)));
        }
    }

    /// The photo in the replacement colour, with its own luma when kept.
    void ReplaceWholeFrame(boost::intrusive_ptr<IDataVideo>& frame)
    {
        boost::intrusive_ptr<IDataVideo> colour = m_frameFactory->Create(frame->GetPixFmt(), frame->GetFrameInfo());
        colour->Fill(m_settings.GetReplaceColor());
        if (m_settings.GetKeepLuma())
            KeepLuma(frame, colour);
        frame = colour;
    }

    /// The input's luma over the target's: both through the luma converter.
    void KeepLuma(const boost::intrusive_ptr<IDataVideo>& input, boost::intrusive_ptr<IDataVideo>& target)
    {
        boost::intrusive_ptr<IDataVideo> luma = input->Copy(IDataVideo::COPY_MODE_SHARED);
        m_lumaConverter->Process(luma);
        m_lumaConverter->Process(target);
        CopyPlane(boost::intrusive_ptr<const IDataVideo>(luma)->GetReadOnlyPlane(0), target->GetWritablePlane(0));
    }

    /// The replacement colour laid over the pixels near the base colour,
    /// through the similarity mask at the strength.
    void ReplaceNearBaseColour(boost::intrusive_ptr<IDataVideo>& frame)
    {
        if (!m_maskDefined)
            return;
        const Conf::FrameInfo info = frame->GetFrameInfo();
        if (info != m_frameInfo) {
            m_frameInfo = info;
            SettingsResizer resizer;
            resizer.resizeMethod = SettingsResizer::RESIZE_METHOD_BILINEAR;
            resizer.oddWidthAllowed = true;
            resizer.oddHeightAllowed = true;
            SettingsResizer down = resizer;
            down.SetCustomMode(
                SettingsResizer::CUSTOM_MODE_EXACT,
                Conf::FrameInfo(std::min(info.width, 512u), std::min(info.height, 512u), info.aspectX, info.aspectY));
            m_downscaler->SetSettings(down);
            resizer.SetCustomMode(SettingsResizer::CUSTOM_MODE_EXACT, m_frameInfo);
            m_upscaler->SetSettings(resizer);
        }

        boost::intrusive_ptr<IDataVideo> mask = SimilarityMask(frame);
        boost::intrusive_ptr<IDataVideo> colour = m_frameFactory->Create(frame->GetPixFmt(), info);
        colour->Fill(m_settings.GetReplaceColor());
        m_alphaInserter->Process(colour, mask);
        boost::intrusive_ptr<IDataVideo> working = frame->Copy(IDataVideo::COPY_MODE_DEEP);
        m_blender->Process(working, colour);
        if (m_settings.GetKeepLuma()) {
            KeepLuma(frame, working);
            if (m_settings.GetCorrectLuma())
                CorrectLuma(working);
        }
        frame = working;
    }

    /// The mask levels of the pixels' similarity to the base colour, worked
    /// out on a copy of at most 512 x 512 pixels and stretched back.
    boost::intrusive_ptr<IDataVideo> SimilarityMask(const boost::intrusive_ptr<IDataVideo>& frame)
    {
        const Decoder decoder = FindDecoder(frame->GetPixFmt());
        boost::intrusive_ptr<IDataVideo> small = frame;
        m_downscaler->Process(small);
        const Details::PlaneTemplate<1> pixels = boost::intrusive_ptr<const IDataVideo>(small)->GetReadOnlyPlane(0);
        boost::intrusive_ptr<IDataVideo> mask = m_frameFactory->Create(PIX_FMT_GRAY8, small->GetFrameInfo());
        const Details::PlaneTemplate<0> levels = mask->GetWritablePlane(0);
        const Color& base = m_settings.GetBaseColor();
        for (uint32_t y = 0; y < pixels.GetHeight(); ++y) {
            const uint8_t* in = pixels.GetOffsetPtr(0, y);
            uint8_t* out = levels.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < pixels.GetWidth() / 4; ++x, in += 4) {
                const Color c = Decode(decoder, in);
                const double d = Distance(base.r, base.g, base.b, c.r, c.g, c.b);
                out[x] = m_maskTable[size_t(std::clamp(EvaluateHermiteSegment(*m_curve, d), 0, 255))];
            }
        }
        m_upscaler->Process(mask);
        return mask;
    }

    /// Brightens or darkens the result so that the base point takes the
    /// replacement colour's luma. A base point outside the photo has no
    /// colour to measure; the result is then left as it is.
    void CorrectLuma(boost::intrusive_ptr<IDataVideo>& working)
    {
        m_inputConverter->Process(working);
        const Conf::FrameInfo info = working->GetFrameInfo();
        const int32_t x = m_settings.GetBasePointX();
        const int32_t y = m_settings.GetBasePointY();
        const Decoder decoder = FindDecoder(working->GetPixFmt());
        if (x < 0 || y < 0 || uint32_t(x) >= info.width || uint32_t(y) >= info.height || !decoder)
            return;
        // The decoder of the format the pixel is in now, which need not be
        // the one the frame came in.
        const Color point =
            Decode(decoder, boost::intrusive_ptr<const IDataVideo>(working)->GetReadOnlyPlane(0).GetOffsetPtr(
                                uint32_t(x) * 4, uint32_t(y)));
        const int32_t correction =
            (int32_t(m_settings.GetReplaceColor().y()) - int32_t(point.y()) + 255) * 200 / 510 - 100;
        m_colorBalance->SetSettings(SettingsEffectColorBalance(correction));
        m_colorBalance->Process(working);
    }

    RefCountImpl m_refCount;
    std::function<void(boost::intrusive_ptr<IDataVideo>&)> m_process;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_alphaInserter;
    boost::intrusive_ptr<ITwoInputEffectVideo> m_blender;
    boost::intrusive_ptr<IOneInputEffectVideo> m_lumaConverter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_colorBalance;
    boost::intrusive_ptr<IOneInputEffectVideo> m_downscaler;
    boost::intrusive_ptr<IOneInputEffectVideo> m_upscaler;
    std::unique_ptr<HermiteSegment> m_curve;
    std::array<uint8_t, 256> m_maskTable;
    bool m_maskDefined = false;
    Conf::FrameInfo m_frameInfo{0, 0, 0, 0};
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> ReplaceChromaCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new ReplaceChroma(factories));
}

} // namespace Orvane::Proc
