#pragma once

#include "AppFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <map>
#include <memory>
#include <string>

namespace Orvane::Core {
class Version;
}

namespace Orvane::App {
class ILoggerFactory;
}

namespace Orvane::Tracking {

/// A receiver of the application's usage events: a name and string
/// parameters each.
class APPFRAMEWORK_EXPORT IApplicationTracker : public virtual IRefCountable
{
public:
    using Parameters = std::map<std::string, std::string>;

    /// The dump path, when not empty, names a file that receives every event
    /// sent afterwards. True on success.
    virtual bool Initialize(const std::string& initializer, const Core::Version& version, const std::string& moduleName,
                            const std::string& dumpPath, std::shared_ptr<App::ILoggerFactory> loggerFactory) = 0;
    virtual bool Deinitialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool TrackEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual bool TrackException(const std::string& type, const std::string& message, const std::string& stackTrace) = 0;
    /// Parameters every later event carries.
    virtual void AddParametersForAllTrackEvent(const Parameters& parameters) = 0;

protected:
    ~IApplicationTracker() override;
};

} // namespace Orvane::Tracking
