#pragma once

namespace Orvane::PhotoCore {

class IUndoTransactionManager;

namespace RAII::Details {

/// Commits or rolls back. While the guard's scope unwinds an exception, a
/// second one from the manager would end the program, so it is logged and
/// dropped: the first one is what the caller has to see. Otherwise the
/// manager's exception reaches the caller.
void EndUndoTransaction(IUndoTransactionManager& manager, bool commit, bool unwinding);

} // namespace RAII::Details
} // namespace Orvane::PhotoCore
