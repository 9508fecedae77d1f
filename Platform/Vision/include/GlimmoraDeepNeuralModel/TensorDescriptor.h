#pragma once

#include <array>
#include <cstdint>

namespace Orvane::Proc::Neural {

/// Order of the colour channels of a three-channel image plane or model input.
enum class ChannelOrder : int32_t
{
    Bgr = 0,
    Rgb = 1,
};

/// How one tensor of a run is bound: which model tensor it is, which part of it
/// is delivered and what size it has. A preset holds one per input and one per
/// output; callers copy a preset and change the fields they need.
/// @code
/// ModelPreset preset = GetPreset(ModelPreset::Content);
/// preset.outputs[0].valueCount = 6;
/// @endcode
struct TensorDescriptor
{
    /// A height or width that the model's actual tensor decides.
    static constexpr int32_t FOLLOW_MODEL = -1;

    /// Position of the model input or output (in the model file's order) that
    /// this descriptor binds.
    int32_t index = 0;
    /// Outputs: how many axes of the model tensor are kept, listed in `axes` in
    /// increasing order; every other axis is taken at position 0. 0 keeps the
    /// whole tensor.
    int64_t axisCount = 0;
    std::array<int32_t, 4> axes{{0, 0, 0, 0}};
    /// Inputs: the channel order of the image plane handed to the binding; the
    /// runtime swaps red and blue when the model wants the other order.
    ChannelOrder channelOrder = ChannelOrder::Bgr;
    /// Inputs: channels of the bound image plane (1 or 3). Outputs: values per
    /// output position, so that an output holds valueCount x height x width.
    int32_t valueCount = 0;
    /// Inputs: the size of the bound image, 0 for any size. Outputs: the
    /// expected size, FOLLOW_MODEL when the model decides.
    int32_t height = 0;
    int32_t width = 0;
    /// Outputs whose size follows the input: each side is
    /// (input side - sizeReduction) / sizeStep when sizeStep is positive.
    int32_t sizeStep = 0;
    int32_t sizeReduction = 0;
    /// Outputs: when non-zero, the network tensor that the model file lists
    /// under this source number is delivered instead of the output at `index`.
    int32_t sourceIndex = 0;
    /// 1 (the default): the model file's scale and mean apply, to the bound
    /// image of an input and to the byte form of an output. 0: the values pass
    /// as they are, 0 to 255.
    int32_t normalize = 1;
};

} // namespace Orvane::Proc::Neural
