#pragma once

#include "App/AppContext/IAppContext.h"
#include "AppContextExport.h"

namespace Orvane::App {

class ORVANE_CONTEXT_VISIBLE IApplicationSettingsManager;
class ORVANE_CONTEXT_VISIBLE IProductSettingsManager;

/// The application and product settings.
class APPCONTEXT_EXPORT ApplicationMainSettingsContext
    : public IAppContext<IApplicationSettingsManager, IProductSettingsManager>
{
public:
    ApplicationMainSettingsContext(const std::shared_ptr<IApplicationSettingsManager>& applicationSettings,
                                   const std::shared_ptr<IProductSettingsManager>& productSettings);
    ~ApplicationMainSettingsContext() override;
};

} // namespace Orvane::App

extern template class Orvane::Core::EventPublisher<
    Orvane::App::TAppContextObservers<Orvane::App::IApplicationSettingsManager, Orvane::App::IProductSettingsManager>>;
extern template class Orvane::App::IAppContext<Orvane::App::IApplicationSettingsManager,
                                               Orvane::App::IProductSettingsManager>;
