#pragma once

#include "GlimmoraDeepNeuralModel/ImageTensorFormat.h"
#include "GlimmoraDeepNeuralModel/Span.h"
#include "GlimmoraDeepNeuralModel/TensorDescriptor.h"
#include "VisionFrameworkExport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Orvane::Proc::Neural {

/// An opened neural model. Every operation is const and may be called from
/// several threads at once: runs on one model are serialised inside it.
class VISIONFRAMEWORK_EXPORT IDeepNeuralModel
{
public:
    /// An 8-bit image plane: its first byte and the distance between rows.
    struct Plane
    {
        const uint8_t* data = nullptr;
        int32_t lineSize = 0;
    };

    /// One bound input: a packed copy of the image plane (width x channels
    /// bytes a row).
    struct InputBinding
    {
        TensorDescriptor descriptor;
        std::vector<uint8_t> pixels;
        int32_t width = 0;
        int32_t height = 0;
        int32_t channels = 0;
    };

    /// One bound output, filled by Run: the values are kept alive by `storage`.
    struct OutputBinding
    {
        TensorDescriptor descriptor;
        std::shared_ptr<const void> storage;
        SpanFloatConst span;
        /// Colour outputs are in the model's channel order; set when that is
        /// not the order of the first input's plane.
        bool swapRedBlue = false;
    };

    /// The inputs and outputs of one run, filled by a PresetProcessor.
    struct Bindings
    {
        std::vector<InputBinding> inputs;
        std::vector<OutputBinding> outputs;
    };

    virtual ~IDeepNeuralModel();

    /// Runs the model on the bound inputs and fills the bound outputs.
    /// std::invalid_argument when a model input is not bound or a descriptor
    /// names no tensor of the model; the inference engine's exceptions pass.
    virtual void Run(Bindings& bindings) const = 0;

    /// The interactive segmentation run: the image tensor (PrepareTensor), the
    /// previous mask and the positive and negative click maps (width x height
    /// floats each, at the format's size) go to the model's four inputs in
    /// this order; `output` receives the values of its first output.
    /// std::invalid_argument when a size does not match or the model does not
    /// take four inputs.
    virtual void RunPointSegmentation(std::vector<float>& output, const ImageTensorFormat& format,
                                      const std::vector<float>& image, const std::vector<float>& previousMask,
                                      const std::vector<float>& positive, const std::vector<float>& negative) const = 0;

    /// The extra network of that name that the model file holds beside its
    /// main one, opened with it; null when there is none.
    virtual const IDeepNeuralModel* GetNetwork(const std::string& name) const;

protected:
    IDeepNeuralModel() = default;
    IDeepNeuralModel(const IDeepNeuralModel&) = default;
    IDeepNeuralModel& operator=(const IDeepNeuralModel&) = default;
};

} // namespace Orvane::Proc::Neural
