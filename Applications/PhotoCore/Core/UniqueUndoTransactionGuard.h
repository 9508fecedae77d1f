#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <memory>

namespace Orvane::PhotoCore {

class IUndoTransactionManager;

namespace RAII {

/// Opens an undo transaction unless one is open already, and ends only the
/// one it opened, when it ends. Code that may run inside a caller's
/// transaction uses it, so that its changes join the caller's step:
/// @code
/// RAII::UniqueUndoTransactionGuard guard(*undo->GetTransactionManager(), true);
/// @endcode
/// It moves: the destination takes the transaction, the source ends nothing.
/// Whether it commits or rolls back is fixed when it opens the transaction.
class GLIMMORAPHOTOCORE_EXPORT UniqueUndoTransactionGuard
{
public:
    UniqueUndoTransactionGuard(IUndoTransactionManager& manager, bool commit);
    UniqueUndoTransactionGuard(UniqueUndoTransactionGuard&& other) noexcept;
    /// Ends the transaction this guard held, then takes the other's.
    UniqueUndoTransactionGuard& operator=(UniqueUndoTransactionGuard&& other) noexcept(false);
    UniqueUndoTransactionGuard(const UniqueUndoTransactionGuard&) = delete;
    UniqueUndoTransactionGuard& operator=(const UniqueUndoTransactionGuard&) = delete;
    ~UniqueUndoTransactionGuard() noexcept(false);

    /// Whether this guard opened the transaction it will end.
    bool OwnsTransaction() const { return m_state != nullptr; }

private:
    struct State;
    /// Ends the held transaction, if any, and drops it.
    void End();

    std::unique_ptr<State> m_state;
};

} // namespace RAII
} // namespace Orvane::PhotoCore
