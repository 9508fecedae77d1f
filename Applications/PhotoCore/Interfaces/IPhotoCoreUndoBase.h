#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {

class IUndoTransactionManager;
class ResetSettings;
class SettingsCore;
struct MaskInfo;

/// The undo history of an image as the editor's users see it. Changes made
/// between the start and the commit of a transaction (GetTransactionManager)
/// are undone as one step.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreUndoBase : public virtual IRefCountable
{
public:
    IPhotoCoreUndoBase();
    IPhotoCoreUndoBase(const IPhotoCoreUndoBase& other);
    IPhotoCoreUndoBase& operator=(const IPhotoCoreUndoBase& other);

    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    /// Takes the history back to the step the settings name.
    virtual void Reset(const ResetSettings& settings) = 0;
    virtual IUndoTransactionManager* GetTransactionManager() = 0;
    /// Bytes of the frames held in memory.
    virtual uint64_t GetMemoryUsage() const = 0;
    /// A new step: the state, its image, the selection mask it brings (null
    /// when it brings none) and what goes with that mask.
    virtual void AddStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                         const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) = 0;
    /// The same, replacing the current step instead of adding one.
    virtual void AddFrameStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                              const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) = 0;

protected:
    ~IPhotoCoreUndoBase() override;
};

} // namespace Orvane::PhotoCore
