#pragma once

#include "CudaGlBridgeExport.h"

#include "GlContextManager/DataVideoOGL.h"
#include "GlContextManager/IOglTask.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane {
struct AVFrame;
}

namespace Orvane::Proc::Codec {

/// Copies the two NV12 planes of a CUDA hardware frame into the textures of
/// an OpenGL frame, on the context manager's thread. The hardware frame is
/// not owned: the caller keeps it alive until the task has completed.
class CUDAGLBRIDGE_EXPORT Cuda2OglCopyTask final : public Ogl::IOglTask
{
public:
    Cuda2OglCopyTask(const AVFrame* source, boost::intrusive_ptr<Ogl::DataVideoOGL> target);

    void Run(Ogl::OglCapability capability, const Ogl::ShaderStorage& shaders) override;

private:
    ~Cuda2OglCopyTask() override;

    const AVFrame* const m_source;
    const boost::intrusive_ptr<Ogl::DataVideoOGL> m_target;
};

} // namespace Orvane::Proc::Codec
