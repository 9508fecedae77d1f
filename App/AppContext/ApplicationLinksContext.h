#pragma once

#include "App/AppContext/IAppContext.h"
#include "AppContextExport.h"

namespace Orvane::App {

class ORVANE_CONTEXT_VISIBLE ILinksOpener;
class ORVANE_CONTEXT_VISIBLE ILinksManager;
class ORVANE_CONTEXT_VISIBLE ILinksGenerator;

/// The product's links: opening, the links manager, generation.
class APPCONTEXT_EXPORT ApplicationLinksContext : public IAppContext<ILinksOpener, ILinksManager, ILinksGenerator>
{
public:
    ApplicationLinksContext(const std::shared_ptr<ILinksOpener>& opener, const std::shared_ptr<ILinksManager>& manager,
                            const std::shared_ptr<ILinksGenerator>& generator);
    ~ApplicationLinksContext() override;
};

} // namespace Orvane::App

extern template class Orvane::Core::EventPublisher<Orvane::App::TAppContextObservers<
    Orvane::App::ILinksOpener, Orvane::App::ILinksManager, Orvane::App::ILinksGenerator>>;
extern template class Orvane::App::IAppContext<Orvane::App::ILinksOpener, Orvane::App::ILinksManager,
                                               Orvane::App::ILinksGenerator>;
