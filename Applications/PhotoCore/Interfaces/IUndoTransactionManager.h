#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

class IDrawerEventHandler;

/// Brackets changes of the undo history so that the user undoes them as one
/// step. Prefer the guards of PhotoCore::RAII, which end what they started
/// on every way out of a scope:
/// @code
/// RAII::UniqueUndoTransactionGuard guard(*undo->GetTransactionManager(), true);
/// undo->AddStep(...);
/// undo->PushMask(...); // both undone together
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT IUndoTransactionManager
{
public:
    IUndoTransactionManager() = default;
    IUndoTransactionManager(const IUndoTransactionManager&) = default;
    IUndoTransactionManager& operator=(const IUndoTransactionManager&) = default;

    /// Steps added from now on are collected.
    virtual void StartTransaction() = 0;
    /// The collected steps, if any, become one new undo step.
    virtual void CommitTransaction() = 0;
    /// The collected steps are undone, newest first, and dropped.
    virtual void RollbackTransaction() = 0;
    /// The drawer events of the history, published once per transaction.
    virtual void RegisterDrawerEventHandler(IDrawerEventHandler* handler) = 0;
    virtual void UnregisterDrawerEventHandler(IDrawerEventHandler* handler) = 0;
    virtual bool IsTransactionStarted() const = 0;

protected:
    virtual ~IUndoTransactionManager();
};

} // namespace Orvane::PhotoCore
