#include "Proc/Effects/EffectsPhoto/GradientPosterize.h"

#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsEffectPosterize.h"
#include "Proc/Effects/EffectsPhoto/EffectBase.h"
#include "Proc/Settings/Tone/SettingsEffectGradientPosterize.h"

namespace Orvane::Proc {

namespace {

/// The chroma sums and the number of samples of one colour group.
struct Level
{
    uint64_t first = 0;
    uint64_t second = 0;
    uint32_t count = 0;
};

class GradientPosterize : public EffectBaseCSCOneInput<SettingsEffectGradientPosterize>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit GradientPosterize(const ICoreFactories* factories)
        : EffectBaseCSCOneInput<SettingsEffectGradientPosterize>(factories),
          m_posterize(m_effectFactory->CreateOneInputEffect(SettingsEffectPosterize::CLASS_ID, ImplNames::DEFAULT))
    {
    }

    /// The posterize effect is told the count on every call, changed or not.
    void SetSettings(const SettingsEffectGradientPosterize& settings) override
    {
        EffectBaseCSCOneInput<SettingsEffectGradientPosterize>::SetSettings(settings);
        SettingsEffectPosterize posterize;
        posterize.SetColorsNumber(m_settings.GetColorCount());
        posterize.SetIsPal(true);
        m_posterize->SetSettings(posterize);
    }
    using EffectBaseCSCOneInput<SettingsEffectGradientPosterize>::SetSettings;

protected:
    ~GradientPosterize() override = default;

    bool IsConvertBack() const override { return false; }

    const std::vector<PixFmt>& GetPixFmts() const override
    {
        static const std::vector<PixFmt> formats{PIX_FMT_YUVA444P, PIX_FMT_YUVA422P, PIX_FMT_YUVA420P, PIX_FMT_YUV444P,
                                                 PIX_FMT_YUV440P,  PIX_FMT_YUV422P,  PIX_FMT_YUV420P,  PIX_FMT_YUV411P,
                                                 PIX_FMT_YUV410P,  PIX_FMT_YUVJ420P, PIX_FMT_YUVJ422P, PIX_FMT_YUVJ444P,
                                                 PIX_FMT_YUVJ440P, PIX_FMT_YUVJ411P};
        return formats;
    }

    void ProcessInternalCSC(boost::intrusive_ptr<IDataVideo>& frame,
                            const boost::intrusive_ptr<const IDataVideo>& source) override
    {
        boost::intrusive_ptr<IDataVideo> indexFrame = frame;
        m_posterize->Process(indexFrame);
        const Details::PlaneTemplate<1> indices =
            boost::intrusive_ptr<const IDataVideo>(indexFrame)->GetReadOnlyPlane(0);

        // The converter hands back the input itself when it had nothing to do:
        // the caller's pixels are then left alone and a copy is written.
        boost::intrusive_ptr<IDataVideo> target =
            frame.get() == source.get() ? frame->Copy(IDataVideo::COPY_MODE_DEEP) : frame;
        const Conf::FrameInfo info = target->GetFrameInfo();
        const PixFmtDescription& description = *PixFmtDescription::Find(target->GetPixFmt());
        const uint32_t sx = description.GetChromaShiftW();
        const uint32_t sy = description.GetChromaShiftH();
        const uint32_t columns = uint32_t(-((-int64_t(info.width)) >> sx));
        const uint32_t rows = uint32_t(-((-int64_t(info.height)) >> sy));
        const Details::PlaneTemplate<0> first = target->GetWritablePlane(1);
        const Details::PlaneTemplate<0> second = target->GetWritablePlane(2);

        // A sample's group is the index of the luma pixel at its block's
        // top-left corner; an index beyond the count has no group.
        std::vector<Level> levels(m_settings.GetColorCount());
        auto forEachSample = [&](auto visit) {
            for (uint32_t r = 0; r < rows; ++r) {
                const uint8_t* keys = indices.GetOffsetPtr(0, r << sy);
                for (uint32_t c = 0; c < columns; ++c) {
                    const uint8_t key = keys[c << sx];
                    if (key < levels.size())
                        visit(levels[key], *first.GetOffsetPtr(c, r), *second.GetOffsetPtr(c, r));
                }
            }
        };
        forEachSample([](Level& level, uint8_t u, uint8_t v) {
            level.first += u;
            level.second += v;
            ++level.count;
        });
        for (Level& level : levels) {
            if (level.count) {
                level.first /= level.count;
                level.second /= level.count;
            }
        }
        forEachSample([](Level& level, uint8_t& u, uint8_t& v) {
            u = static_cast<uint8_t>(level.first);
            v = static_cast<uint8_t>(level.second);
        });
        frame = target;
    }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_posterize;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> GradientPosterizeCreator(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new GradientPosterize(factories));
}

} // namespace Orvane::Proc
