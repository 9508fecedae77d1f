#include "Applications/PhotoCore/Core/UniqueUndoTransactionGuard.h"

#include "Applications/PhotoCore/Core/Details/EndUndoTransaction.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"

#include <exception>
#include <utility>

namespace Orvane::PhotoCore::RAII {

struct UniqueUndoTransactionGuard::State
{
    IUndoTransactionManager& manager;
    bool commit;
    int uncaughtAtStart;
};

UniqueUndoTransactionGuard::UniqueUndoTransactionGuard(IUndoTransactionManager& manager, bool commit)
{
    if (manager.IsTransactionStarted())
        return;
    auto state = std::make_unique<State>(State{manager, commit, std::uncaught_exceptions()});
    manager.StartTransaction();
    m_state = std::move(state);
}

UniqueUndoTransactionGuard::UniqueUndoTransactionGuard(UniqueUndoTransactionGuard&& other) noexcept
    : m_state(std::move(other.m_state))
{
}

UniqueUndoTransactionGuard& UniqueUndoTransactionGuard::operator=(UniqueUndoTransactionGuard&& other) noexcept(false)
{
    if (this == &other)
        return *this;
    // Take the other's transaction first, so that it is owned even when ending
    // the old one throws.
    std::unique_ptr<State> old = std::exchange(m_state, std::move(other.m_state));
    if (old)
        Details::EndUndoTransaction(old->manager, old->commit, std::uncaught_exceptions() > old->uncaughtAtStart);
    return *this;
}

UniqueUndoTransactionGuard::~UniqueUndoTransactionGuard() noexcept(false)
{
    End();
}

void UniqueUndoTransactionGuard::End()
{
    std::unique_ptr<State> state = std::move(m_state);
    if (state)
        Details::EndUndoTransaction(state->manager, state->commit, std::uncaught_exceptions() > state->uncaughtAtStart);
}

} // namespace Orvane::PhotoCore::RAII
