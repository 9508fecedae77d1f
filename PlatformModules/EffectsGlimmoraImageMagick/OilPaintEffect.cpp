#include "PlatformModules/EffectsGlimmoraImageMagick/OilPaintEffect.h"

#include "ConfBridge/ImplNames.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectOilPaint.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Statistics.h"

#include <Magick++.h>
#include <boost/throw_exception.hpp>

#include <cstring>
#include <mutex>
#include <vector>

namespace Orvane::Proc {

namespace {

/// ImageMagick's pixel map of a working format.
const char* PixelMap(PixFmt format)
{
    switch (format) {
    case PIX_FMT_GRAY8: return "I";
    case PIX_FMT_RGBA: return "RGBA";
    default: return "RGB";
    }
}

void InitialiseMagick()
{
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

class OilPaintEffect final : public IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit OilPaintEffect(const ICoreFactories* factories)
        : m_frameFactory(factories->GetDataVideoFFFactory()),
          m_toWorking(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                          ImplNames::DEFAULT)),
          m_back(factories->GetEffectFactory()->CreateOneInputEffect(SettingsColorspaceConverter::CLASS_ID,
                                                                     ImplNames::DEFAULT))
    {
        InitialiseMagick();
        m_toWorking->SetSettings(
            SettingsColorspaceConverter(std::vector<PixFmt>{PIX_FMT_GRAY8, PIX_FMT_RGB24, PIX_FMT_RGBA}, true));
    }

    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    void SetSettings(const Settings& settings) override { m_settings = dynamic_cast<const SettingsEffectOilPaint&>(settings); }
    void Flush() override {}
    void Reset() override { m_settings = SettingsEffectOilPaint(); }
    bool IsGpuEffect() const override { return false; }
    const Settings& GetSettingsBase() const override { return m_settings; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(SettingsEffectOilPaint::CLASS_ID, 0, m_processed);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME,
                           SettingsEffectOilPaint::CLASS_ID + "_" + ImplPhotoNames::IMAGEMAGICK);
        return statistic;
    }

    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        // Magick++ reads a radius of 0 as "choose one": no neighbourhood
        // asked for paints nothing.
        if (m_settings.IsEmpty() || m_settings.GetRadius() < 1)
            return;
        const PixFmt own = frame->GetPixFmt();
        boost::intrusive_ptr<IDataVideo> working = frame;
        m_toWorking->Process(working);
        const PixFmt format = working->GetPixFmt();
        const Conf::FrameInfo info = working->GetFrameInfo();
        const size_t rowBytes = size_t(info.width) * (format == PIX_FMT_GRAY8 ? 1 : format == PIX_FMT_RGBA ? 4 : 3);

        // Magick++ reads and writes one contiguous block of rows.
        std::vector<uint8_t> pixels(rowBytes * info.height);
        const Details::PlaneTemplate<1> source = boost::intrusive_ptr<const IDataVideo>(working)->GetReadOnlyPlane(0);
        for (uint32_t y = 0; y < info.height; ++y)
            std::memcpy(pixels.data() + rowBytes * y, source.GetOffsetPtr(0, y), rowBytes);
        try {
            Magick::Image image(info.width, info.height, PixelMap(format), Magick::CharPixel, pixels.data());
            image.oilPaint(double(m_settings.GetRadius()));
            image.write(0, 0, info.width, info.height, PixelMap(format), Magick::CharPixel, pixels.data());
        } catch (const Magick::Exception& error) {
            boost::throw_exception(EffectException() << TagDescription(std::string("Oil paint failed: ") + error.what())
                                                     << TagCallStack(GetCallStack()));
        }

        boost::intrusive_ptr<IDataVideo> result = m_frameFactory->Create(format, info);
        const Details::PlaneTemplate<0> target = result->GetWritablePlane(0);
        for (uint32_t y = 0; y < info.height; ++y)
            std::memcpy(target.GetOffsetPtr(0, y), pixels.data() + rowBytes * y, rowBytes);
        if (format != own) {
            if (own != m_backFormat) {
                m_backFormat = own;
                m_back->SetSettings(SettingsColorspaceConverter(own, true));
            }
            m_back->Process(result);
        }
        result->SetTime(frame->GetTime());
        result->SetDuration(frame->GetDuration());
        frame = result;
        ++m_processed;
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

private:
    ~OilPaintEffect() override = default;

    RefCountImpl m_refCount;
    SettingsEffectOilPaint m_settings;
    boost::intrusive_ptr<const IFactoryDataVideo> m_frameFactory;
    boost::intrusive_ptr<IOneInputEffectVideo> m_toWorking;
    boost::intrusive_ptr<IOneInputEffectVideo> m_back;
    PixFmt m_backFormat = PIX_FMT_NONE;
    uint64_t m_processed = 0;
};

} // namespace

boost::intrusive_ptr<IOneInputEffectVideo> CreateOilPaintEffect(const ICoreFactories* factories)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new OilPaintEffect(factories));
}

} // namespace Orvane::Proc
