#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

class IUndoTransactionManager;

namespace RAII {

/// Opens an undo transaction and ends it when the scope ends, on every way
/// out. Whether it commits or rolls back is fixed when it is made: an
/// exception passing through does not turn a commit into a rollback, since the
/// steps already made are the user's work.
/// @code
/// RAII::UndoTransactionGuard guard(*undo->GetTransactionManager(), true);
/// undo->AddStep(...);
/// @endcode
/// It always opens a transaction of its own; inside code that may already run
/// in one, use UniqueUndoTransactionGuard.
class GLIMMORAPHOTOCORE_EXPORT UndoTransactionGuard
{
public:
    UndoTransactionGuard(IUndoTransactionManager& manager, bool commit);
    UndoTransactionGuard(const UndoTransactionGuard&) = delete;
    UndoTransactionGuard& operator=(const UndoTransactionGuard&) = delete;
    /// What the manager throws while ending the transaction propagates
    /// (unless the scope is already unwinding an exception).
    ~UndoTransactionGuard() noexcept(false);

private:
    IUndoTransactionManager& m_manager;
    bool m_commit;
    int m_uncaughtAtStart;
};

} // namespace RAII
} // namespace Orvane::PhotoCore
