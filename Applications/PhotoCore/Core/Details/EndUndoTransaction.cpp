#include "Applications/PhotoCore/Core/Details/EndUndoTransaction.h"

#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvane::PhotoCore::RAII::Details {

void EndUndoTransaction(IUndoTransactionManager& manager, bool commit, bool unwinding)
{
    if (!unwinding) {
        commit ? manager.CommitTransaction() : manager.RollbackTransaction();
        return;
    }
    try {
        commit ? manager.CommitTransaction() : manager.RollbackTransaction();
    } catch (...) {
        LOG(WARNING) << "Cannot end the undo transaction while an error unwinds: "
                     << boost::current_exception_diagnostic_information();
    }
}

} // namespace Orvane::PhotoCore::RAII::Details
