#pragma once

#include "XylException/Exception.h"
#include "XylFoundationExport.h"

namespace Orvane::Core {

/// Memory ran out for an operation (an allocation of frames or buffers
/// failed). Unlike NotEnoughResource, waiting does not help: callers drop
/// what they cache and try once more, or tell the user.
/// @code
/// boost::throw_exception(Core::MemoryException() << TagDescription("Cannot allocate 2.1 GB for the frame")
///                                                << TagCallStack(GetCallStack()));
/// @endcode
class XYLFOUNDATION_EXPORT MemoryException : public virtual Exception
{
public:
    MemoryException();
    MemoryException(const MemoryException&);
    ~MemoryException() override;
};

} // namespace Orvane::Core
