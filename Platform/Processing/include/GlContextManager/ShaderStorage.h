#pragma once

#include "ProcFrameworkExport.h"

namespace Orvane::Ogl {

/// The shader programs the context manager compiled for its context; handed
/// to every task it runs, for operations such as Frame::ConvertToNV12. Lives
/// on the context manager's thread.
class PROCFRAMEWORK_EXPORT ShaderStorage
{
public:
    ShaderStorage();
    ShaderStorage(const ShaderStorage&) = delete;
    ShaderStorage& operator=(const ShaderStorage&) = delete;
    ~ShaderStorage();
};

} // namespace Orvane::Ogl
