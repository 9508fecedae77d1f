#pragma once

#include "Tracking/GeneralOrvaneTracker.h"
#include "Tracking/IApplicationTrackerWrapper.h"

namespace Orvane::App {
class IProductSettingsManager;
}

namespace Orvane::Tracking {

/// Which standard parameters the shim leaves to its caller.
enum class AppEventTrackerShimExcludeFillers
{
    None = 0,
    /// The caller adds language, country and workstation itself.
    All = 1,
};

/// The tracker the application registers with the factory: the general
/// tracker behind a wrapper's face, over the product's settings.
class APPFRAMEWORK_EXPORT AppEventTrackerShim : public GeneralOrvaneTracker, public virtual IApplicationTrackerWrapper
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    AppEventTrackerShim(std::shared_ptr<App::IProductSettingsManager> settings,
                        AppEventTrackerShimExcludeFillers excludeFillers);

    /// The shim is its own source; another source is ignored.
    void SetSource(const boost::intrusive_ptr<IApplicationTracker>& source) override;

protected:
    ~AppEventTrackerShim() override;

private:
    RefCountImpl m_refCount;
    std::shared_ptr<App::IProductSettingsManager> m_settings;
    AppEventTrackerShimExcludeFillers m_excludeFillers;
};

} // namespace Orvane::Tracking
