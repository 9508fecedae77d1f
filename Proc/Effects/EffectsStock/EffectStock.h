#pragma once

#include "ConfBridge/ImplNames.h"
#include "ParamCore/Settings.h"
#include "ProcBridge/IDataVideo.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <boost/core/demangle.hpp>
#include <boost/intrusive_ptr.hpp>
#include <glog/logging.h>

#include <cstdint>
#include <string>
#include <typeinfo>

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::Proc::Stock {

/// What the stock effects share: the parameters (a copy of S), the count of
/// processed frames, the statistics and the framework side of the effect. A
/// concrete effect adds ProcessStock, its Reset and the reference counter.
///
/// I is the framework interface (IOneInputEffectVideo), S the parameter class.
template <class I, class S>
class EffectStock : public virtual I
{
public:
    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    /// Parameters of another class fail with std::bad_cast and change nothing.
    void SetSettings(const Settings& settings) override { TakeSettings(dynamic_cast<const S&>(settings)); }
    void Flush() override {}
    void Reset() override {}
    const Settings& GetSettingsBase() const override { return m_settings; }
    bool IsGpuEffect() const override { return false; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(StatisticName(), m_statisticValue, m_processedCount);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, GetEffectName());
        AddStatistic(statistic);
        return statistic;
    }

protected:
    EffectStock() = default;
    ~EffectStock() override = default;

    /// Equal parameters change nothing; different ones reset the effect
    /// first (dropping what it prepared for the old ones).
    virtual void TakeSettings(const S& settings)
    {
        if (m_settings == settings)
            return;
        this->Reset();
        m_settings = settings;
    }

    /// Lets an effect add its own children to the statistics.
    virtual void AddStatistic(Core::Property& /*statistic*/) const {}

    /// Processes a frame for non-empty parameters; may point the reference at
    /// a new frame.
    virtual void ProcessStock(boost::intrusive_ptr<IDataVideo>& frame) = 0;

    /// The name in the log lines and the statistics: class id, "_" and the
    /// module's implementation name.
    static std::string GetEffectName() { return S::CLASS_ID + "_" + ImplNames::STOCK; }

    S m_settings;
    int64_t m_statisticValue = 0;
    uint64_t m_processedCount = 0;

private:
    /// The qualified name of GetStatistic with its template arguments spelled
    /// out, the way the statistics have always named this entry.
    static std::string StatisticName()
    {
        return "Orvane::Proc::Stock::EffectStock<class " + boost::core::demangle(typeid(I).name()) + ",class "
               + boost::core::demangle(typeid(S).name()) + ">::GetStatistic";
    }
};

/// The one-frame entry of the stock effects: skips empty parameters, counts
/// and logs (at verbosity 30) around ProcessStock.
template <class I, class S>
class EffectStockOneInput : public EffectStock<I, S>
{
    typedef EffectStock<I, S> Base;

public:
    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        VLOG(30) << Base::GetEffectName() << " starts";
        if (Base::m_settings.IsEmpty()) {
            VLOG(30) << Base::GetEffectName() << " is empty";
            return;
        }
        this->ProcessStock(frame);
        ++Base::m_processedCount;
        VLOG(30) << Base::GetEffectName() << " done";
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

protected:
    EffectStockOneInput() = default;
    ~EffectStockOneInput() override = default;
};

} // namespace Orvane::Proc::Stock
