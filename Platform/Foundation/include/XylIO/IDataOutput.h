#pragma once

#include "XylFoundationExport.h"
#include "XylIO/IByteDataOutput.h"
#include "XylIO/ILockable.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Core {

enum class SeekOrigin
{
    Begin,
    Current,
    End
};

/// A reference-counted output stream.
///
/// A file output writes beside its target and replaces the target only when it
/// is closed (explicitly, or by the release of its last reference) without
/// having been cancelled and without a failed write, so a crash or a full disk
/// never leaves a truncated file behind.
class XYLFOUNDATION_EXPORT IDataOutput : public virtual IByteDataOutput,
                                         public virtual IRefCountable,
                                         public virtual ILockable
{
public:
    virtual uint64_t GetSize() const = 0;
    virtual uint64_t GetPosition() const = 0;
    /// Throws Core::CoreException when the position cannot be reached.
    virtual void Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) = 0;
    /// Finishes the output and makes what was written its result; false when
    /// that failed (or the output was cancelled). A second Close returns the
    /// first result.
    virtual bool Close() = 0;
};

typedef boost::intrusive_ptr<IDataOutput> IDataOutputPtr;

} // namespace Orvane::Core
