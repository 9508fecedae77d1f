#pragma once

#include "GlimmoraNeuralExport.h"

#include "ParamCore/Point.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Orvane::Proc {

class IDataVideo;

namespace Neural {

/// The answer of a neural task: one value of one of six kinds, and a frame
/// when the result was made from one. A getter answers only for the kind the
/// result holds (std::bad_variant_access otherwise); each task's Part of the
/// library says which kind it produces.
class GLIMMORANEURAL_EXPORT NeuralResult
{
public:
    /// Auto-tags and the photo's descriptor.
    struct AutoTaggerResult
    {
        /// The vocabulary entries found in the photo, in vocabulary order.
        std::vector<std::string> tags;
        /// The model's descriptor values, in model order.
        std::vector<float> descriptor;
    };

    /// A rectangle: top-left corner, then bottom-right corner.
    using Rect = std::pair<Geometry::Point<int>, Geometry::Point<int>>;
    using Rects = std::vector<Rect>;

    explicit NeuralResult(double value);
    explicit NeuralResult(bool value);
    explicit NeuralResult(std::vector<float> values);
    explicit NeuralResult(std::vector<uint8_t> values);
    explicit NeuralResult(AutoTaggerResult value);
    explicit NeuralResult(Rects rects);
    /// A frame result: the frame, and false as its value.
    explicit NeuralResult(boost::intrusive_ptr<IDataVideo> frame);

    NeuralResult(const NeuralResult& other);
    NeuralResult(NeuralResult&& other) noexcept;
    NeuralResult& operator=(const NeuralResult& other);
    NeuralResult& operator=(NeuralResult&& other) noexcept;
    ~NeuralResult();

    double GetDouble() const;
    bool GetBool() const;
    std::vector<float> GetFloatVectorResult() const;
    std::vector<uint8_t> GetUint8VectorResult() const;
    AutoTaggerResult GetAutoTaggerResult() const;
    Rects GetRectsResult() const;
    /// The frame, empty when the result was not made from one.
    boost::intrusive_ptr<IDataVideo> GetFrameResult() const;

private:
    std::variant<double, bool, std::vector<float>, std::vector<uint8_t>, AutoTaggerResult, Rects> m_value;
    boost::intrusive_ptr<IDataVideo> m_frame;
};

} // namespace Neural
} // namespace Orvane::Proc
