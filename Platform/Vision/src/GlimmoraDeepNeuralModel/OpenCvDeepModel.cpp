#include "OpenCvDeepModel.h"

#include <glog/logging.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

namespace Orvane::Proc::Neural {

namespace {

std::string Shape(const cv::Mat& mat)
{
    std::string text;
    for (int d = 0; d < mat.dims; ++d)
        text += (d == 0 ? "" : "x") + std::to_string(mat.size[d]);
    return text;
}

// The kept part of a network output as a shared float buffer. Axes that are not
// kept are taken at position 0; a run of trailing axes is one contiguous block.
IDeepNeuralModel::OutputBinding Select(const cv::Mat& blob, const TensorDescriptor& descriptor,
                                       const DeepModelFile::Output& output)
{
    if (blob.type() != CV_32F || !blob.isContinuous())
        throw std::runtime_error("Network output \"" + output.name + "\" is not a float tensor");
    const int dims = blob.dims;
    std::vector<int> kept;
    if (descriptor.axisCount == 0) {
        for (int d = 0; d < dims; ++d)
            kept.push_back(d);
    } else {
        if (descriptor.axisCount < 0 || descriptor.axisCount > int64_t(descriptor.axes.size())
            || descriptor.axisCount > dims)
            throw std::invalid_argument("Output descriptor keeps " + std::to_string(descriptor.axisCount)
                                        + " axes of a " + Shape(blob) + " tensor");
        for (int64_t i = 0; i < descriptor.axisCount; ++i) {
            const int axis = descriptor.axes[static_cast<size_t>(i)];
            if (axis < 0 || axis >= dims || (!kept.empty() && axis <= kept.back()))
                throw std::invalid_argument("Output descriptor lists axis " + std::to_string(axis) + " of a "
                                            + Shape(blob) + " tensor");
            kept.push_back(axis);
        }
    }

    std::vector<int64_t> strides(static_cast<size_t>(dims), 1);
    for (int d = dims - 2; d >= 0; --d)
        strides[static_cast<size_t>(d)] = strides[static_cast<size_t>(d) + 1] * blob.size[d + 1];
    uint64_t count = 1;
    for (int axis : kept)
        count *= static_cast<uint64_t>(blob.size[axis]);
    if (count > std::numeric_limits<uint32_t>::max())
        throw std::runtime_error("Network output \"" + output.name + "\" is too large");

    auto values = std::make_shared<std::vector<float>>(static_cast<size_t>(count));
    const auto* source = blob.ptr<float>();
    const bool trailing = kept.empty() || (kept.front() == dims - int(kept.size()));
    if (trailing) {
        std::memcpy(values->data(), source, values->size() * sizeof(float));
    } else {
        std::vector<int64_t> index(kept.size(), 0);
        for (size_t n = 0; n < values->size(); ++n) {
            int64_t offset = 0;
            for (size_t k = 0; k < kept.size(); ++k)
                offset += index[k] * strides[static_cast<size_t>(kept[k])];
            (*values)[n] = source[offset];
            for (size_t k = kept.size(); k-- > 0;) {
                if (++index[k] < blob.size[kept[k]])
                    break;
                index[k] = 0;
            }
        }
    }

    IDeepNeuralModel::OutputBinding binding;
    binding.descriptor = descriptor;
    SpanShape shape;
    // Tensors of more than four axes fold their outer axes into the first.
    const size_t rank = std::min(kept.size(), shape.dims.size());
    shape.rank = static_cast<int32_t>(rank);
    for (size_t i = 0; i < rank; ++i)
        shape.dims[i] = blob.size[kept[kept.size() - rank + i]];
    for (size_t i = 0; i + rank < kept.size(); ++i)
        shape.dims[0] *= blob.size[kept[i]];
    shape.scale = descriptor.normalize != 0 ? output.scale : 1.0f;
    shape.mean = descriptor.normalize != 0 ? output.mean : 0.0f;
    binding.span = SpanFloatConst(shape, static_cast<uint32_t>(count), values->data());
    binding.storage = values;
    return binding;
}

// What the descriptor expects, when it says: values per position times the
// fixed or input-derived size. 0 when the model decides.
int64_t ExpectedCount(const TensorDescriptor& descriptor, const IDeepNeuralModel::Bindings& bindings)
{
    auto side = [&](int32_t fixed, int32_t input) -> int64_t {
        if (fixed > 0)
            return fixed;
        if (fixed == TensorDescriptor::FOLLOW_MODEL && descriptor.sizeStep > 0 && input > 0)
            return std::max<int64_t>(0, (int64_t(input) - descriptor.sizeReduction) / descriptor.sizeStep);
        return -1;
    };
    const int32_t inputHeight = bindings.inputs.empty() ? 0 : bindings.inputs.front().height;
    const int32_t inputWidth = bindings.inputs.empty() ? 0 : bindings.inputs.front().width;
    const int64_t height = side(descriptor.height, inputHeight);
    const int64_t width = side(descriptor.width, inputWidth);
    if (descriptor.valueCount <= 0 || height < 0 || width < 0)
        return 0;
    return descriptor.valueCount * height * width;
}

cv::Mat Blob4(const std::vector<float>& values, int channels, int height, int width)
{
    const int sizes[] = {1, channels, height, width};
    return cv::Mat(4, sizes, CV_32F, const_cast<float*>(values.data()));
}

} // namespace

OpenCvDeepModel::OpenCvDeepModel(DeepModelFile file, DeepModelImpl impl) : m_file(std::move(file))
{
    for (DeepModelFile::Network& extra : m_file.extras) {
        DeepModelFile own;
        own.inputs = std::move(extra.inputs);
        own.outputs = std::move(extra.outputs);
        own.network = std::move(extra.network);
        m_extras.emplace_back(extra.name, std::make_unique<OpenCvDeepModel>(std::move(own), impl));
    }
    m_file.extras.clear();
    int backend = 0;
    switch (impl) {
    case DeepModelImpl::Default:
        backend = cv::dnn::DNN_BACKEND_OPENCV;
        break;
    case DeepModelImpl::Secondary:
        backend = cv::dnn::DNN_BACKEND_DEFAULT;
        break;
    default:
        throw std::invalid_argument("Unknown model implementation " + std::to_string(static_cast<int32_t>(impl)));
    }
    m_net = cv::dnn::readNetFromONNX(reinterpret_cast<const char*>(m_file.network.data()), m_file.network.size());
    if (m_net.empty())
        throw std::runtime_error("The network holds no layer");
    m_net.setPreferableBackend(backend);
    m_net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    for (const DeepModelFile::Output& output : m_file.outputs) {
        if (m_net.getLayerId(output.name) < 0)
            throw std::runtime_error("The network has no output \"" + output.name + "\"");
    }
    // OpenCV keeps its own copy of the network.
    m_file.network.clear();
    m_file.network.shrink_to_fit();
}

OpenCvDeepModel::~OpenCvDeepModel() = default;

const IDeepNeuralModel* OpenCvDeepModel::GetNetwork(const std::string& name) const
{
    for (const auto& extra : m_extras) {
        if (extra.first == name)
            return extra.second.get();
    }
    return nullptr;
}

const DeepModelFile::Output& OpenCvDeepModel::ResolveOutput(const TensorDescriptor& descriptor) const
{
    if (descriptor.sourceIndex != 0) {
        if (const DeepModelFile::Output* output = m_file.FindSource(descriptor.sourceIndex))
            return *output;
        throw std::invalid_argument("The model has no output of source " + std::to_string(descriptor.sourceIndex));
    }
    if (descriptor.index < 0 || size_t(descriptor.index) >= m_file.outputs.size())
        throw std::invalid_argument("The model has no output " + std::to_string(descriptor.index));
    return m_file.outputs[static_cast<size_t>(descriptor.index)];
}

bool OpenCvDeepModel::BindInput(size_t position, const Bindings& bindings) const
{
    const DeepModelFile::Input& input = m_file.inputs[position];
    const auto found = std::find_if(bindings.inputs.begin(), bindings.inputs.end(), [&](const InputBinding& b) {
        return b.descriptor.index == static_cast<int32_t>(position);
    });
    if (found == bindings.inputs.end())
        throw std::invalid_argument("Model input \"" + input.name + "\" is not bound");
    const InputBinding& binding = *found;
    if (binding.pixels.empty() || binding.channels != input.channels
        || binding.pixels.size() != size_t(binding.width) * size_t(binding.height) * size_t(binding.channels))
        throw std::invalid_argument("Model input \"" + input.name + "\" takes " + std::to_string(input.channels)
                                    + " channels, " + std::to_string(binding.channels) + " are bound");
    const bool swap = input.channels == 3 && binding.descriptor.channelOrder != input.channelOrder;
    const cv::Mat image(binding.height, binding.width, CV_8UC(binding.channels),
                        const_cast<uint8_t*>(binding.pixels.data()));
    const bool normalize = binding.descriptor.normalize != 0;
    const cv::Mat blob = cv::dnn::blobFromImage(image, normalize ? input.scale : 1.0, cv::Size(),
                                                cv::Scalar::all(normalize ? input.mean : 0.0), swap, false, CV_32F);
    m_net.setInput(blob, input.name);
    return swap;
}

void OpenCvDeepModel::Run(Bindings& bindings) const
{
    for (const InputBinding& binding : bindings.inputs) {
        if (binding.descriptor.index < 0 || size_t(binding.descriptor.index) >= m_file.inputs.size())
            throw std::invalid_argument("The model has no input " + std::to_string(binding.descriptor.index));
    }
    std::vector<cv::String> names;
    std::vector<size_t> blobOf;
    for (const OutputBinding& binding : bindings.outputs) {
        const std::string& name = ResolveOutput(binding.descriptor).name;
        const auto known = std::find(names.begin(), names.end(), name);
        blobOf.push_back(static_cast<size_t>(known - names.begin()));
        if (known == names.end())
            names.push_back(name);
    }

    std::lock_guard<std::mutex> lock(m_mutex);
    bool swapped = false;
    for (size_t i = 0; i < m_file.inputs.size(); ++i) {
        const bool swap = BindInput(i, bindings);
        if (i == 0)
            swapped = swap;
    }
    if (names.empty())
        return;
    std::vector<cv::Mat> blobs;
    m_net.forward(blobs, names);
    if (blobs.size() != names.size())
        throw std::runtime_error("The network gave " + std::to_string(blobs.size()) + " of "
                                 + std::to_string(names.size()) + " outputs");
    for (size_t i = 0; i < bindings.outputs.size(); ++i) {
        OutputBinding& binding = bindings.outputs[i];
        OutputBinding filled = Select(blobs[blobOf[i]], binding.descriptor, ResolveOutput(binding.descriptor));
        filled.swapRedBlue = swapped;
        const int64_t expected = ExpectedCount(binding.descriptor, bindings);
        if (expected != 0 && expected != filled.span.count)
            VLOG(20) << "Model output " << i << " holds " << filled.span.count << " values, " << expected
                     << " expected";
        binding = std::move(filled);
    }
}

void OpenCvDeepModel::RunPointSegmentation(std::vector<float>& output, const ImageTensorFormat& format,
                                           const std::vector<float>& image, const std::vector<float>& previousMask,
                                           const std::vector<float>& positive, const std::vector<float>& negative) const
{
    const int width = format.width;
    const int height = format.height;
    const int channels = format.channels;
    if (width <= 0 || height <= 0 || (channels != 1 && channels != 3))
        throw std::invalid_argument("Point segmentation of " + std::to_string(width) + "x" + std::to_string(height)
                                    + "x" + std::to_string(channels));
    const size_t plane = size_t(width) * size_t(height);
    if (image.size() != plane * size_t(channels) || previousMask.size() != plane || positive.size() != plane
        || negative.size() != plane)
        throw std::invalid_argument("Point segmentation tensors do not match " + std::to_string(width) + "x"
                                    + std::to_string(height));
    if (m_file.inputs.size() != 4)
        throw std::invalid_argument("The model takes " + std::to_string(m_file.inputs.size())
                                    + " inputs, point segmentation gives 4");

    std::lock_guard<std::mutex> lock(m_mutex);
    m_net.setInput(Blob4(image, channels, height, width), m_file.inputs[0].name);
    m_net.setInput(Blob4(previousMask, 1, height, width), m_file.inputs[1].name);
    m_net.setInput(Blob4(positive, 1, height, width), m_file.inputs[2].name);
    m_net.setInput(Blob4(negative, 1, height, width), m_file.inputs[3].name);
    const cv::Mat result = m_net.forward(m_file.outputs.front().name);
    if (result.type() != CV_32F || !result.isContinuous())
        throw std::runtime_error("Point segmentation output is not a float tensor");
    const auto* values = result.ptr<float>();
    output.assign(values, values + result.total());
}

} // namespace Orvane::Proc::Neural
