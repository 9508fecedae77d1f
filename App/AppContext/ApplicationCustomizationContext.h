#pragma once

#include "App/AppContext/IAppContext.h"
#include "AppContextExport.h"

namespace Orvane::App {

class ORVANE_CONTEXT_VISIBLE ICustomizationManager;
class ORVANE_CONTEXT_VISIBLE ILookAndFeelManager;

/// The product's identity and its look and feel.
class APPCONTEXT_EXPORT ApplicationCustomizationContext : public IAppContext<ICustomizationManager, ILookAndFeelManager>
{
public:
    ApplicationCustomizationContext(const std::shared_ptr<ICustomizationManager>& customization,
                                    const std::shared_ptr<ILookAndFeelManager>& lookAndFeel);
    ~ApplicationCustomizationContext() override;
};

} // namespace Orvane::App

extern template class Orvane::Core::EventPublisher<
    Orvane::App::TAppContextObservers<Orvane::App::ICustomizationManager, Orvane::App::ILookAndFeelManager>>;
extern template class Orvane::App::IAppContext<Orvane::App::ICustomizationManager, Orvane::App::ILookAndFeelManager>;
