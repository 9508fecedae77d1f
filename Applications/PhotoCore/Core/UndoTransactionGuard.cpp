#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"

#include "Applications/PhotoCore/Core/Details/EndUndoTransaction.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"

#include <exception>

namespace Orvane::PhotoCore::RAII {

UndoTransactionGuard::UndoTransactionGuard(IUndoTransactionManager& manager, bool commit)
    : m_manager(manager), m_commit(commit), m_uncaughtAtStart(std::uncaught_exceptions())
{
    m_manager.StartTransaction();
}

UndoTransactionGuard::~UndoTransactionGuard() noexcept(false)
{
    Details::EndUndoTransaction(m_manager, m_commit, std::uncaught_exceptions() > m_uncaughtAtStart);
}

} // namespace Orvane::PhotoCore::RAII
