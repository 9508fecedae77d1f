#pragma once

#include "XylException/Exception.h"
#include "XylFoundationExport.h"

namespace Core {

/// Failure of the foundation libraries (streams, property trees).
class XYLFOUNDATION_EXPORT CoreException : public virtual Exception
{
public:
    CoreException();
    CoreException(const CoreException&);
    ~CoreException() override;
};

} // namespace Core
