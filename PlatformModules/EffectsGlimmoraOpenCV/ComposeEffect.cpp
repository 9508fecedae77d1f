#include "PlatformModules/EffectsGlimmoraOpenCV/ComposeEffect.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectCompose.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Statistics.h"

#include <boost/throw_exception.hpp>

#include <array>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowComposeError(const std::string& text)
{
    boost::throw_exception(EffectException() << TagDescription(text) << TagCallStack(GetCallStack()));
}

/// The colour burn of every pair of bytes, looked up.
const std::array<uint8_t, 256 * 256>& BurnTable()
{
    static const std::array<uint8_t, 256 * 256> table = [] {
        std::array<uint8_t, 256 * 256> values{};
        for (int b = 0; b < 256; ++b) {
            for (int a = 0; a < 256; ++a) {
                int burnt;
                if (a == 255)
                    burnt = 255;
                else if (b == 0)
                    burnt = 0;
                else
                    burnt = std::max(0, 255 - (255 - a) * 255 / b);
                values[size_t(b) * 256 + size_t(a)] = uint8_t(burnt);
            }
        }
        return values;
    }();
    return table;
}

/// Where alpha sits in a packed pixel of `format`, -1 when nowhere.
int AlphaIndex(PixFmt format)
{
    switch (format) {
    case PIX_FMT_ARGB: case PIX_FMT_ABGR: return 0;
    case PIX_FMT_RGBA: case PIX_FMT_BGRA: return 3;
    default: return -1;
    }
}

class ComposeEffect final : public ITwoInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ComposeEffect(const ICoreFactories* factories)
        : m_toFirst(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                        ImplNames::DEFAULT)),
          m_toPacked(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                         ImplNames::DEFAULT)),
          m_back(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                     ImplNames::DEFAULT))
    {
        m_toPacked->SetSettings(SettingsColorspaceConverter(
            std::vector<PixFmt>{PIX_FMT_GRAY8, PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGBA, PIX_FMT_BGRA, PIX_FMT_ARGB,
                                PIX_FMT_ABGR},
            true));
    }

    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    void SetSettings(const Settings& settings) override { m_settings = dynamic_cast<const SettingsEffectCompose&>(settings); }
    void Flush() override {}
    void Reset() override { m_settings = SettingsEffectCompose(); }
    bool IsGpuEffect() const override { return false; }
    const Settings& GetSettingsBase() const override { return m_settings; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(SettingsEffectCompose::CLASS_ID, 0, m_processed);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME,
                           SettingsEffectCompose::CLASS_ID + "_" + ImplPhotoNames::OPENCV);
        return statistic;
    }

    void Process(boost::intrusive_ptr<IDataVideo>& first, const boost::intrusive_ptr<const IDataVideo>& second) override
    {
        if (m_settings.GetOperator() != SettingsEffectCompose::Sketch)
            ThrowComposeError("Unsupported compose operator: " + std::to_string(int(m_settings.GetOperator())));
        const Conf::FrameInfo info = first->GetFrameInfo();
        const Conf::FrameInfo other = second->GetFrameInfo();
        if (info.width != other.width || info.height != other.height)
            ThrowComposeError("Compose needs two frames of one size");

        const PixFmt own = first->GetPixFmt();
        boost::intrusive_ptr<IDataVideo> base = first;
        m_toPacked->Process(base);
        const PixFmt work = base->GetPixFmt();
        if (base == first)
            base = first->Copy(IDataVideo::COPY_MODE_DEEP);
        boost::intrusive_ptr<IDataVideo> layer = second->Copy(IDataVideo::COPY_MODE_SHARED);
        if (layer->GetPixFmt() != work) {
            m_toFirst->SetSettings(SettingsColorspaceConverter(work, true));
            m_toFirst->Process(layer);
        }

        const std::array<uint8_t, 256 * 256>& burn = BurnTable();
        const Details::PlaneTemplate<0> target = base->GetWritablePlane(0);
        const Details::PlaneTemplate<1> source = boost::intrusive_ptr<const IDataVideo>(layer)->GetReadOnlyPlane(0);
        const uint32_t pixel = work == PIX_FMT_GRAY8 ? 1 : (work == PIX_FMT_RGB24 || work == PIX_FMT_BGR24 ? 3 : 4);
        const int alpha = AlphaIndex(work);
        for (uint32_t y = 0; y < info.height; ++y) {
            uint8_t* out = target.GetOffsetPtr(0, y);
            const uint8_t* in = source.GetOffsetPtr(0, y);
            for (uint32_t i = 0; i < info.width * pixel; ++i) {
                if (alpha >= 0 && int(i % pixel) == alpha)
                    continue;
                out[i] = burn[size_t(in[i]) * 256 + out[i]];
            }
        }
        if (work != own) {
            m_back->SetSettings(SettingsColorspaceConverter(own, true));
            m_back->Process(base);
        }
        base->SetTime(first->GetTime());
        base->SetDuration(first->GetDuration());
        first = base;
        ++m_processed;
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

private:
    ~ComposeEffect() override = default;

    RefCountImpl m_refCount;
    SettingsEffectCompose m_settings;
    boost::intrusive_ptr<IOneInputEffectVideo> m_toFirst;
    boost::intrusive_ptr<IOneInputEffectVideo> m_toPacked;
    boost::intrusive_ptr<IOneInputEffectVideo> m_back;
    uint64_t m_processed = 0;
};

} // namespace

boost::intrusive_ptr<ITwoInputEffectVideo> CreateComposeEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<ITwoInputEffectVideo>(new ComposeEffect(factories));
}

} // namespace Orvane::Proc
