#pragma once

#include "ParamCore/Settings.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylProperty/Property.h"

#include <memory>
#include <string>

namespace Orvane::Proc::Testing {

/// The framework side of a one-input effect that a test puts in place of a
/// real one: it keeps a copy of the settings it was last given (shared, so
/// that a test may keep them too) and leaves the processing to the stand-in.
class StandInEffect : public IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    void SetSettings(const Settings& settings) override
    {
        m_settings.reset(settings.Clone());
        Configured(m_settings);
    }
    void Flush() override {}
    void Reset() override {}
    Core::Property GetStatistic() const override { return Core::Property(std::string()); }
    const Settings& GetSettingsBase() const override { return *m_settings; }
    bool IsGpuEffect() const override { return false; }
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&) override {}

protected:
    ~StandInEffect() override = default;

    /// Called with each new copy of the settings.
    virtual void Configured(const std::shared_ptr<Settings>& /*settings*/) {}

    const Settings& CurrentSettings() const { return *m_settings; }

private:
    RefCountImpl m_refCount;
    std::shared_ptr<Settings> m_settings;
};

} // namespace Orvane::Proc::Testing
