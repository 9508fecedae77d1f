#pragma once

#include "ConfBridge/ImplNames.h"
#include "ParamCore/Settings.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <boost/core/demangle.hpp>
#include <boost/intrusive_ptr.hpp>
#include <glog/logging.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace Orvane::Proc {

/// The state and the framework side that every effect of this module shares:
/// the editor's factories, the effect's settings (a copy of S), the processed
/// frame count and the statistics. The input kinds below add the processing
/// entry; a concrete effect adds its ProcessInternalImpl and holds the
/// reference counter.
///
/// I is the framework interface of the kind, S the effect's settings class.
template <class I, class S>
class EffectBase : public I
{
public:
    explicit EffectBase(const ICoreFactories* factories)
        : m_factories(factories), m_effectFactory(factories->GetEffectFactory()),
          m_frameFactory(factories->GetDataVideoFFFactory())
    {
    }

    /// The settings of another class fail with std::bad_cast.
    void SetSettings(const Settings& settings) override { SetSettings(dynamic_cast<const S&>(settings)); }

    /// Equal settings keep every cache; different ones reset the effect first.
    virtual void SetSettings(const S& settings)
    {
        if (settings == m_settings)
            return;
        Reset();
        m_settings = settings;
    }

    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    void Flush() override {}
    void Reset() override { m_settings = S(); }
    bool IsGpuEffect() const override { return false; }
    const Settings& GetSettingsBase() const override { return m_settings; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics(StatisticName(), m_statisticValue, m_processedCount);
        statistic.SetChild(Core::PerformanceTimer::IMPL_NAME, GetEffectName());
        AddStatistic(statistic);
        return statistic;
    }

protected:
    ~EffectBase() override = default;

    /// Lets an effect add its own children to the statistics.
    virtual void AddStatistic(Core::Property& /*statistic*/) const {}

    /// The name in the log lines and the statistics: class id, "_" and the
    /// module's implementation name.
    static std::string GetEffectName() { return S::CLASS_ID + "_" + ImplNames::ORVANE; }

    const ICoreFactories* m_factories;
    boost::intrusive_ptr<IEffectFactory> m_effectFactory;
    boost::intrusive_ptr<const IFactoryDataVideo> m_frameFactory;
    S m_settings;
    int64_t m_statisticValue = 0;
    uint64_t m_processedCount = 0;

private:
    /// The qualified name of GetStatistic with its template arguments spelled
    /// out, the way the statistics have always named this entry.
    static std::string StatisticName()
    {
        return "Orvane::Proc::EffectBase<class " + boost::core::demangle(typeid(I).name()) + ",class "
               + boost::core::demangle(typeid(S).name()) + ">::GetStatistic";
    }
};

/// Effects of a list of frames with one result (a stitcher), or that leave
/// their result in the list (a cutter).
template <class S>
class EffectBaseVarInput : public EffectBase<IVarInputEffectVideo, S>
{
    typedef EffectBase<IVarInputEffectVideo, S> Base;

public:
    explicit EffectBaseVarInput(const ICoreFactories* factories) : Base(factories) {}

    /// Empty settings give an empty result and leave the list alone. The
    /// effect's name is only built when the trace level is on.
    boost::intrusive_ptr<IDataVideo> Process(std::vector<boost::intrusive_ptr<IDataVideo>>& frames) override
    {
        VLOG(30) << Base::GetEffectName() << " starts";
        if (Base::m_settings.IsEmpty()) {
            VLOG(30) << Base::GetEffectName() << " is empty";
            return boost::intrusive_ptr<IDataVideo>();
        }
        boost::intrusive_ptr<IDataVideo> result = ProcessInternalImpl(frames);
        ++Base::m_processedCount;
        VLOG(30) << Base::GetEffectName() << " done";
        return result;
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& /*format*/) override {}

protected:
    ~EffectBaseVarInput() override = default;

    virtual boost::intrusive_ptr<IDataVideo> ProcessInternalImpl(std::vector<boost::intrusive_ptr<IDataVideo>>& frames) = 0;
};

} // namespace Orvane::Proc
