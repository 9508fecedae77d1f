#pragma once

#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "GlimmoraDeepNeuralModel/ModelPreset.h"
#include "VisionFrameworkExport.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Orvane::Proc::Neural {

/// Fills the bindings of one run from a preset: inputs from image planes,
/// outputs as views of what the model delivered. The order of a run:
/// @code
/// IDeepNeuralModel::Bindings bindings;
/// PresetProcessor processor(&preset, bindings);
/// processor.AllocateInputs([&](size_t, PresetProcessor::IBindingDataInput& in) { in.SetImage(data, line, w, h); });
/// processor.AllocateOutputs();
/// model->Run(bindings);
/// processor.ProcessOutputs([&](size_t, const PresetProcessor::IBindingDataOutput& out) { use(out.GetSpan()); });
/// @endcode
/// The output values stay valid until the processor and the bindings are gone.
class VISIONFRAMEWORK_EXPORT PresetProcessor
{
public:
    /// One input of the run, handed to the AllocateInputs callback.
    class VISIONFRAMEWORK_EXPORT IBindingDataInput
    {
    public:
        /// Copies an 8-bit plane of the descriptor's channel count: height rows
        /// of width pixels, lineSize bytes apart. std::invalid_argument for a
        /// missing buffer, a size that is not positive, a line shorter than a
        /// row, or a size other than the descriptor's (when it gives one).
        virtual void SetImage(const uint8_t* data, int32_t lineSize, int32_t width, int32_t height) = 0;

    protected:
        virtual ~IBindingDataInput();
    };

    /// One output of the run, handed to the ProcessOutputs callback.
    class VISIONFRAMEWORK_EXPORT IBindingDataOutput
    {
    public:
        /// The values as the model delivered them.
        virtual SpanFloatConst GetSpan() const = 0;
        /// Writes the output as an 8-bit image of width x height pixels: the
        /// output's values are channel planes (1, 3 or 4 of them) of that size;
        /// each value becomes value / scale + mean, rounded and saturated.
        /// std::invalid_argument when the output does not hold such planes.
        virtual void WriteImage(uint8_t* data, int32_t lineSize, int32_t width, int32_t height) const = 0;

    protected:
        virtual ~IBindingDataOutput();
    };

    using InputCallback = std::function<void(size_t index, IBindingDataInput& input)>;
    using OutputCallback = std::function<void(size_t index, const IBindingDataOutput& output)>;

    /// Keeps the preset pointer and fills `bindings`; both must outlive the
    /// processor.
    PresetProcessor(const ModelPreset* preset, IDeepNeuralModel::Bindings& bindings);
    /// Frees the input and output buffers of the bindings.
    ~PresetProcessor();

    PresetProcessor(const PresetProcessor&) = delete;
    PresetProcessor& operator=(const PresetProcessor&) = delete;

    /// One binding per input descriptor, in order, each filled by the callback.
    /// std::logic_error when the callback leaves an input without image.
    void AllocateInputs(const InputCallback& fill);
    /// One binding per output descriptor, in order.
    void AllocateOutputs();
    /// The callback sees every output of the finished run, in descriptor order.
    void ProcessOutputs(const OutputCallback& read) const;

private:
    const ModelPreset* m_preset;
    IDeepNeuralModel::Bindings& m_bindings;
};

} // namespace Orvane::Proc::Neural
