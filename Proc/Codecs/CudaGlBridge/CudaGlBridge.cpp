#include "Proc/Codecs/CudaGlBridge/CudaGlBridge.h"

#include "Proc/Codecs/CudaGlBridge/Cuda2OglCopyTask.h"
#include "Proc/Codecs/CudaGlBridge/Details/CudaInterop.h"
#include "Proc/Codecs/CudaGlBridge/Ogl2CudaCopyTask.h"

#include "ConfBridge/FrameInfo.h"
#include "CudaDeviceManager/IDataVideoHW.h"
#include "FfmpegShim/AVFrame.h"
#include "FfmpegShim/SafeFrame.h"
#include "GlContextManager/DataVideoOGL.h"
#include "GlContextManager/GlContextManager.h"
#include "MediaKinds/DataVideoFF.h"
#include "ParamCore/PixFmt.h"

#include <QString>

#include <array>
#include <string>

namespace Orvane::Proc::Codec {

namespace {

/// Renderer words of NVIDIA's cards, in lower case.
const std::array<const char*, 6> NVIDIA_RENDERER_WORDS{{"nvidia", "geforce", "titan", "quadro", "nvs", "tesla"}};

} // namespace

bool CheckCudaOGLCompatibility()
{
    Ogl::GlContextManager& manager = Ogl::GlContextManager::GetInstance();
    if (manager.GetOglVersion() <= Ogl::OGL_CAPABILITY_LEGACY)
        return false;
    const QString renderer = QString::fromStdString(manager.GetRenderer()).toLower();
    for (const char* word : NVIDIA_RENDERER_WORDS) {
        if (renderer.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

boost::intrusive_ptr<IDataVideo> CudaToOGL(const SafeFrame& frame)
{
    const AVFrame* source = frame.Get();
    if (source == nullptr)
        ThrowInteropFailure("No HW frame contex");
    const Conf::FrameInfo info(static_cast<uint32_t>(source->width), static_cast<uint32_t>(source->height),
                               static_cast<uint32_t>(source->sample_aspect_ratio.num),
                               static_cast<uint32_t>(source->sample_aspect_ratio.den));
    const boost::intrusive_ptr<Ogl::DataVideoOGL> target = Ogl::DataVideoOGL::Create(PIX_FMT_NV12, info);
    const boost::intrusive_ptr<Ogl::IOglTask> task(new Cuda2OglCopyTask(source, target));
    target->AttachTask(task);
    target->Execute();
    task->WaitForComplete();
    return target;
}

boost::intrusive_ptr<IDataVideo> OGLToCuda(const boost::intrusive_ptr<IDataVideo>& frame, void* hwFramesContext)
{
    const boost::intrusive_ptr<Ogl::DataVideoOGL> source(dynamic_cast<Ogl::DataVideoOGL*>(frame.get()));
    if (!source)
        ThrowInteropFailure("No OGL frame");
    if (hwFramesContext == nullptr)
        ThrowInteropFailure("No HW frame context");
    const boost::intrusive_ptr<IDataVideo> target =
        DataVideoFF::Create(PIX_FMT_NV12, source->GetFrameInfo(), static_cast<const AVBufferRef*>(hwFramesContext));
    auto* hardware = dynamic_cast<IDataVideoHW*>(target.get());
    if (hardware == nullptr || hardware->GetAVFrame() == nullptr)
        ThrowInteropFailure("No HW frame context");
    const boost::intrusive_ptr<Ogl::IOglTask> task(new Ogl2CudaCopyTask(hardware->GetAVFrame(), source));
    source->AttachTask(task);
    source->Execute();
    task->WaitForComplete();
    return target;
}

} // namespace Orvane::Proc::Codec
