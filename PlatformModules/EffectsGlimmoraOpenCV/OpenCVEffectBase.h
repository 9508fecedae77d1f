#pragma once

#include "ConfBridge/IFormatCodecVideo.h"
#include "ParamCore/Settings.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// What every effect of the module shares, one input or two (the interface
/// I): the copy of its parameters (S), the count of frames processed and the
/// statistic that reports it under the module's implementation name. The
/// effect adds Process.
template <class S, class I = IOneInputEffectVideo>
class OpenCVEffectBase : public I
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    void SetSettings(const Settings& settings) override { m_settings = dynamic_cast<const S&>(settings); }
    void Flush() override {}
    void Reset() override { m_settings = S(); }
    bool IsGpuEffect() const override { return false; }
    const Settings& GetSettingsBase() const override { return m_settings; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(S::CLASS_ID, 0, m_processed);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, S::CLASS_ID + "_" + ImplPhotoNames::OPENCV);
        return statistic;
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

protected:
    ~OpenCVEffectBase() override = default;

    void CountFrame() { ++m_processed; }

    S m_settings;

private:
    RefCountImpl m_refCount;
    uint64_t m_processed = 0;
};

template <class S>
using OpenCVTwoInputEffectBase = OpenCVEffectBase<S, ITwoInputEffectVideo>;

} // namespace Orvane::Proc
