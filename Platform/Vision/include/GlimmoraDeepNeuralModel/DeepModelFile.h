#pragma once

#include "GlimmoraDeepNeuralModel/TensorDescriptor.h"
#include "VisionFrameworkExport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Proc::Neural {

/// The ".dat" model file: a small header that describes the model's tensors,
/// followed by the network as ONNX bytes.
///
/// Layout: the 4 bytes "ODNM", the format version and the header length (each
/// a little-endian 32-bit unsigned integer), the header as a UTF-8 JSON object,
/// then the network up to the end of the file:
/// @code
/// {"inputs":  [{"name": "image", "channels": 3, "channelOrder": "RGB", "scale": 0.00392157, "mean": 0}],
///  "outputs": [{"name": "scores"}, {"name": "descriptor", "source": 68, "scale": 1, "mean": 0}]}
/// @endcode
/// Model input values are (byte - mean) x scale; outputs map back to bytes by
/// value / scale + mean. An output with a non-zero "source" is reachable by
/// that number (TensorDescriptor::sourceIndex) besides its position.
///
/// Version 2 adds named extra networks, for a model that runs one network on
/// what another found: the header lists them under "networks", each with its
/// name, its size in bytes and its own tensors, and their bytes follow the
/// main network's in that order (the main network takes what they leave):
/// @code
/// {"inputs": [...], "outputs": [...],
///  "networks": [{"name": "landmarks", "size": 1163742, "inputs": [...], "outputs": [...]}]}
/// @endcode
/// A file without extra networks is written as version 1, which reads as
/// before.
class VISIONFRAMEWORK_EXPORT DeepModelFile
{
public:
    static constexpr char MAGIC[4] = {'O', 'D', 'N', 'M'};
    static constexpr uint32_t VERSION = 1;
    static constexpr uint32_t VERSION_NETWORKS = 2;
    static constexpr size_t MAX_NETWORKS = 8;
    static constexpr uint32_t MAX_HEADER_SIZE = 64 * 1024;
    static constexpr size_t MAX_TENSORS = 16;
    static constexpr size_t MAX_NAME_SIZE = 256;

    struct Input
    {
        std::string name;
        int32_t channels = 3;
        ChannelOrder channelOrder = ChannelOrder::Bgr;
        float scale = 1.0f;
        float mean = 0.0f;
    };

    struct Output
    {
        std::string name;
        int32_t source = 0;
        float scale = 1.0f;
        float mean = 0.0f;
    };

    /// One extra network: its name, tensors and ONNX bytes.
    struct Network
    {
        std::string name;
        std::vector<Input> inputs;
        std::vector<Output> outputs;
        std::vector<uint8_t> network;
    };

    /// Reads a whole model file from memory. std::runtime_error naming the
    /// first fault when the bytes are not a model file of a known version.
    static DeepModelFile Parse(const uint8_t* data, size_t size);

    /// The file's bytes.
    std::vector<uint8_t> Serialize() const;

    /// The output whose source number is `source`, or null.
    const Output* FindSource(int32_t source) const;

    std::vector<Input> inputs;
    std::vector<Output> outputs;
    std::vector<uint8_t> network;
    /// Version 2: the extra networks, names unique.
    std::vector<Network> extras;
};

} // namespace Orvane::Proc::Neural
