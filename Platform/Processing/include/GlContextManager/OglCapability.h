#pragma once

#include <cstdint>

namespace Orvane::Ogl {

/// What the OpenGL context of the context manager can do, in rising order.
enum OglCapability : int32_t
{
    OGL_CAPABILITY_NONE = 0, ///< no usable OpenGL context
    OGL_CAPABILITY_LEGACY = 1, ///< fixed-function or early shader versions only
    OGL_CAPABILITY_CORE = 2, ///< core profile with the shaders of the frame pipeline
    OGL_CAPABILITY_COMPUTE = 3, ///< compute shaders as well
};

} // namespace Orvane::Ogl
