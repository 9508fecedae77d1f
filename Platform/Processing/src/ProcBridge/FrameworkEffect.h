#pragma once

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <typeinfo>

namespace Orvane::Proc {

/// What the framework's own effects share: their parameters (a copy of a
/// TSettings), the count of processed frames and the framework side of the
/// effect interface. The effects never change the pixels of the frames they
/// are given: each result is a new frame (or the given one, unchanged).
template <class TInterface, class TSettings>
class FrameworkEffect : public TInterface
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    Core::Property GetInfo() const override { return Core::Property(); }

    void SetSettings(const Settings& settings) override { m_settings = dynamic_cast<const TSettings&>(settings); }

    void Flush() override {}

    void Reset() override { m_settings = TSettings(); }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(TSettings::CLASS_ID, 0, m_processed);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, TSettings::CLASS_ID + "_" + ImplNames::FFMPEG);
        return statistic;
    }

    const Settings& GetSettingsBase() const override { return m_settings; }

    bool IsGpuEffect() const override { return false; }

    const TSettings& GetSettings() const { return m_settings; }

protected:
    FrameworkEffect() = default;
    ~FrameworkEffect() override = default;

    void CountFrame() { ++m_processed; }

    RefCountImpl m_refCount;
    TSettings m_settings;
    uint64_t m_processed = 0;
};

/// Points `format` at a copy of it that describes frames of `size`: what
/// ProcessFormat answers for an effect that changes only the size.
inline void DescribeSize(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format, const Conf::FrameInfo& size)
{
    format = format->Clone();
    format->InitByFrameInfo(size);
}

/// Copies what a new frame inherits from the frame it was made of.
inline void KeepTiming(const IDataVideo& from, IDataVideo& to)
{
    to.SetTime(from.GetTime());
    to.SetDuration(from.GetDuration());
}

} // namespace Orvane::Proc
