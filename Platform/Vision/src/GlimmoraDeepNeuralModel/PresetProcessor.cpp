#include "GlimmoraDeepNeuralModel/PresetProcessor.h"

#include "ByteConversion.h"

#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace Orvane::Proc::Neural {

namespace {

// Far above any image a model runs on, and small enough that no size
// computation below overflows.
constexpr int64_t kMaxBoundBytes = int64_t(1) << 31;

class InputBinder final : public PresetProcessor::IBindingDataInput
{
public:
    explicit InputBinder(IDeepNeuralModel::InputBinding& binding) : m_binding(binding) {}
    ~InputBinder() override = default;

    void SetImage(const uint8_t* data, int32_t lineSize, int32_t width, int32_t height) override
    {
        const TensorDescriptor& descriptor = m_binding.descriptor;
        const int32_t channels = descriptor.valueCount;
        if (channels != 1 && channels != 3)
            throw std::invalid_argument("Model input with " + std::to_string(channels) + " channels");
        if (data == nullptr || width <= 0 || height <= 0)
            throw std::invalid_argument("Model input without image");
        if ((descriptor.width > 0 && descriptor.width != width)
            || (descriptor.height > 0 && descriptor.height != height))
            throw std::invalid_argument("Model input of " + std::to_string(width) + "x" + std::to_string(height)
                                        + " where " + std::to_string(descriptor.width) + "x"
                                        + std::to_string(descriptor.height) + " is bound");
        const int64_t rowBytes = int64_t(width) * channels;
        if (rowBytes * height > kMaxBoundBytes)
            throw std::invalid_argument("Model input too large");
        if (lineSize < rowBytes)
            throw std::invalid_argument("Model input rows of " + std::to_string(lineSize) + " bytes for "
                                        + std::to_string(rowBytes) + " bytes of pixels");
        m_binding.pixels.resize(static_cast<size_t>(rowBytes * height));
        for (int32_t row = 0; row < height; ++row)
            std::memcpy(m_binding.pixels.data() + row * rowBytes, data + int64_t(row) * lineSize,
                        static_cast<size_t>(rowBytes));
        m_binding.width = width;
        m_binding.height = height;
        m_binding.channels = channels;
    }

private:
    IDeepNeuralModel::InputBinding& m_binding;
};

class OutputView final : public PresetProcessor::IBindingDataOutput
{
public:
    explicit OutputView(const IDeepNeuralModel::OutputBinding& binding) : m_binding(binding) {}
    ~OutputView() override = default;

    SpanFloatConst GetSpan() const override { return m_binding.span; }

    void WriteImage(uint8_t* data, int32_t lineSize, int32_t width, int32_t height) const override
    {
        const SpanFloatConst& span = m_binding.span;
        if (data == nullptr || width <= 0 || height <= 0)
            throw std::invalid_argument("Model output written to no image");
        const int64_t planeSize = int64_t(width) * height;
        const int64_t channels = span.count / planeSize;
        if (span.data == nullptr || channels * planeSize != span.count
            || (channels != 1 && channels != 3 && channels != 4))
            throw std::invalid_argument("Model output of " + std::to_string(span.count) + " values is no image of "
                                        + std::to_string(width) + "x" + std::to_string(height));
        if (lineSize < width * channels)
            throw std::invalid_argument("Model output written to rows of " + std::to_string(lineSize) + " bytes");
        const bool swap = m_binding.swapRedBlue && channels >= 3;
        for (int32_t y = 0; y < height; ++y) {
            uint8_t* row = data + int64_t(y) * lineSize;
            for (int32_t x = 0; x < width; ++x) {
                for (int64_t c = 0; c < channels; ++c) {
                    const int64_t source = (swap && c != 3) ? 2 - c : c;
                    row[x * channels + c] = ValueToByte(span.data[source * planeSize + int64_t(y) * width + x],
                                                        span.shape.scale, span.shape.mean);
                }
            }
        }
    }

private:
    const IDeepNeuralModel::OutputBinding& m_binding;
};

} // namespace

PresetProcessor::IBindingDataInput::~IBindingDataInput() = default;
PresetProcessor::IBindingDataOutput::~IBindingDataOutput() = default;

PresetProcessor::PresetProcessor(const ModelPreset* preset, IDeepNeuralModel::Bindings& bindings)
    : m_preset(preset), m_bindings(bindings)
{
    if (m_preset == nullptr)
        throw std::invalid_argument("PresetProcessor without preset");
}

PresetProcessor::~PresetProcessor()
{
    m_bindings.inputs.clear();
    m_bindings.inputs.shrink_to_fit();
    m_bindings.outputs.clear();
    m_bindings.outputs.shrink_to_fit();
}

void PresetProcessor::AllocateInputs(const InputCallback& fill)
{
    m_bindings.inputs.clear();
    m_bindings.inputs.resize(m_preset->inputs.size());
    for (size_t i = 0; i < m_preset->inputs.size(); ++i) {
        IDeepNeuralModel::InputBinding& binding = m_bindings.inputs[i];
        binding.descriptor = m_preset->inputs[i];
        InputBinder binder(binding);
        fill(i, binder);
        if (binding.pixels.empty())
            throw std::logic_error("Model input " + std::to_string(i) + " was given no image");
    }
}

void PresetProcessor::AllocateOutputs()
{
    m_bindings.outputs.clear();
    m_bindings.outputs.resize(m_preset->outputs.size());
    for (size_t i = 0; i < m_preset->outputs.size(); ++i)
        m_bindings.outputs[i].descriptor = m_preset->outputs[i];
}

void PresetProcessor::ProcessOutputs(const OutputCallback& read) const
{
    for (size_t i = 0; i < m_bindings.outputs.size(); ++i) {
        const OutputView view(m_bindings.outputs[i]);
        read(i, view);
    }
}

} // namespace Orvane::Proc::Neural
