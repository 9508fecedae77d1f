#pragma once

#include "GlimmoraDeepNeuralModel/DeepModelFile.h"
#include "GlimmoraDeepNeuralModel/DeepModelImpl.h"
#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"

#include <opencv2/dnn.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Proc::Neural {

/// A model file's network in OpenCV's dnn module. The network object holds the
/// state of its last run, so runs are serialised by a mutex; the outputs are
/// copied out before it is released.
class OpenCvDeepModel final : public IDeepNeuralModel
{
public:
    /// Builds the network from the file's ONNX bytes; std::runtime_error when
    /// it lacks an output the header names, cv::Exception when OpenCV rejects
    /// the network.
    OpenCvDeepModel(DeepModelFile file, DeepModelImpl impl);
    ~OpenCvDeepModel() override;

    void Run(Bindings& bindings) const override;
    void RunPointSegmentation(std::vector<float>& output, const ImageTensorFormat& format,
                              const std::vector<float>& image, const std::vector<float>& previousMask,
                              const std::vector<float>& positive, const std::vector<float>& negative) const override;
    const IDeepNeuralModel* GetNetwork(const std::string& name) const override;

private:
    const DeepModelFile::Output& ResolveOutput(const TensorDescriptor& descriptor) const;
    /// Sets the network input at `position` from the bindings; whether red and
    /// blue were swapped.
    bool BindInput(size_t position, const Bindings& bindings) const;

    DeepModelFile m_file;
    mutable std::mutex m_mutex;
    mutable cv::dnn::Net m_net;
    std::vector<std::pair<std::string, std::unique_ptr<OpenCvDeepModel>>> m_extras;
};

} // namespace Orvane::Proc::Neural
