#include "App/AppContext/ApplicationLinksContext.h"

template class Orvane::Core::EventPublisher<Orvane::App::TAppContextObservers<
    Orvane::App::ILinksOpener, Orvane::App::ILinksManager, Orvane::App::ILinksGenerator>>;
template class Orvane::App::IAppContext<Orvane::App::ILinksOpener, Orvane::App::ILinksManager,
                                        Orvane::App::ILinksGenerator>;

namespace Orvane::App {

ApplicationLinksContext::ApplicationLinksContext(const std::shared_ptr<ILinksOpener>& opener,
                                                 const std::shared_ptr<ILinksManager>& manager,
                                                 const std::shared_ptr<ILinksGenerator>& generator)
    : IAppContext(opener, manager, generator)
{
}

ApplicationLinksContext::~ApplicationLinksContext() = default;

} // namespace Orvane::App
