#pragma once

#include "CudaGlBridgeExport.h"

#include "GlContextManager/DataVideoOGL.h"
#include "GlContextManager/IOglTask.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane {
struct AVFrame;
}

namespace Orvane::Proc::Codec {

/// Converts an OpenGL frame to NV12 with the context's shaders and copies its
/// two planes into a CUDA hardware frame, on the context manager's thread.
/// The hardware frame is not owned: the caller keeps it alive until the task
/// has completed.
class CUDAGLBRIDGE_EXPORT Ogl2CudaCopyTask final : public Ogl::IOglTask
{
public:
    Ogl2CudaCopyTask(AVFrame* target, boost::intrusive_ptr<Ogl::DataVideoOGL> source);

    void Run(Ogl::OglCapability capability, const Ogl::ShaderStorage& shaders) override;

private:
    ~Ogl2CudaCopyTask() override;

    AVFrame* const m_target;
    const boost::intrusive_ptr<Ogl::DataVideoOGL> m_source;
};

} // namespace Orvane::Proc::Codec
