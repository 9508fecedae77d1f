#pragma once

#include "XylException/Exception.h"
#include "XylFoundationExport.h"

namespace Orvane::Core {

/// Failure of the foundation libraries (streams, property trees).
class XYLFOUNDATION_EXPORT CoreException : public virtual Exception
{
public:
    CoreException();
    CoreException(const CoreException&);
    ~CoreException() override;
};

} // namespace Orvane::Core
