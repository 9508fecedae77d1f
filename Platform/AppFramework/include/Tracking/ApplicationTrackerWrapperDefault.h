#pragma once

#include "Tracking/IApplicationTrackerWrapper.h"

namespace Orvane::Tracking {

/// A wrapper that passes every call to its source; without a source each
/// call does nothing and answers false.
class APPFRAMEWORK_EXPORT ApplicationTrackerWrapperDefault : public virtual IApplicationTrackerWrapper
{
public:
    bool Initialize(const std::string& initializer, const Core::Version& version, const std::string& moduleName,
                    const std::string& dumpPath, std::shared_ptr<App::ILoggerFactory> loggerFactory) override;
    bool Deinitialize() override;
    bool IsInitialized() const override;
    bool TrackEvent(const std::string& name, const Parameters& parameters) override;
    bool TrackException(const std::string& type, const std::string& message, const std::string& stackTrace) override;
    void AddParametersForAllTrackEvent(const Parameters& parameters) override;
    void SetSource(const boost::intrusive_ptr<IApplicationTracker>& source) override;
    boost::intrusive_ptr<IApplicationTracker> GetSource() const;

protected:
    ~ApplicationTrackerWrapperDefault() override;

private:
    boost::intrusive_ptr<IApplicationTracker> m_source;
};

} // namespace Orvane::Tracking
