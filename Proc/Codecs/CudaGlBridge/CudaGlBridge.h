#pragma once

#include "CudaGlBridgeExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class IDataVideo;
class SafeFrame;
} // namespace Orvane::Proc

namespace Orvane::Proc::Codec {

/// Whether CUDA/OpenGL interop can be used with the OpenGL renderer of this
/// machine: a context of at least core capability on an NVIDIA renderer.
/// Asks the OpenGL context manager on every call.
CUDAGLBRIDGE_EXPORT bool CheckCudaOGLCompatibility();

/// A new OpenGL frame (NV12) with the picture of a CUDA hardware frame in
/// NV12; the copy runs on the OpenGL context manager's thread while the
/// caller waits, and the picture never leaves the graphics card. Throws
/// Proc::ProcException on failure.
CUDAGLBRIDGE_EXPORT boost::intrusive_ptr<IDataVideo> CudaToOGL(const SafeFrame& frame);

/// A new CUDA hardware frame in NV12, of the hardware frames context
/// `hwFramesContext` (an AVBufferRef of an AVHWFramesContext), with the
/// picture of the OpenGL frame `frame`. Throws Proc::ProcException on
/// failure.
CUDAGLBRIDGE_EXPORT boost::intrusive_ptr<IDataVideo> OGLToCuda(const boost::intrusive_ptr<IDataVideo>& frame,
                                                               void* hwFramesContext);

} // namespace Orvane::Proc::Codec
