#include "Proc/Neural/NeuralResult.h"

#include "ProcBridge/IDataVideo.h"

namespace Orvane::Proc::Neural {

NeuralResult::NeuralResult(double value) : m_value(std::in_place_index<0>, value)
{
}

NeuralResult::NeuralResult(bool value) : m_value(std::in_place_index<1>, value)
{
}

NeuralResult::NeuralResult(std::vector<float> values) : m_value(std::in_place_index<2>, std::move(values))
{
}

NeuralResult::NeuralResult(std::vector<uint8_t> values) : m_value(std::in_place_index<3>, std::move(values))
{
}

NeuralResult::NeuralResult(AutoTaggerResult value) : m_value(std::in_place_index<4>, std::move(value))
{
}

NeuralResult::NeuralResult(Rects rects) : m_value(std::in_place_index<5>, std::move(rects))
{
}

NeuralResult::NeuralResult(boost::intrusive_ptr<IDataVideo> frame)
    : m_value(std::in_place_index<1>, false), m_frame(std::move(frame))
{
}

NeuralResult::NeuralResult(const NeuralResult& other) = default;
NeuralResult::NeuralResult(NeuralResult&& other) noexcept = default;
NeuralResult& NeuralResult::operator=(const NeuralResult& other) = default;
NeuralResult& NeuralResult::operator=(NeuralResult&& other) noexcept = default;
NeuralResult::~NeuralResult() = default;

double NeuralResult::GetDouble() const
{
    return std::get<0>(m_value);
}

bool NeuralResult::GetBool() const
{
    return std::get<1>(m_value);
}

std::vector<float> NeuralResult::GetFloatVectorResult() const
{
    return std::get<2>(m_value);
}

std::vector<uint8_t> NeuralResult::GetUint8VectorResult() const
{
    return std::get<3>(m_value);
}

NeuralResult::AutoTaggerResult NeuralResult::GetAutoTaggerResult() const
{
    return std::get<4>(m_value);
}

NeuralResult::Rects NeuralResult::GetRectsResult() const
{
    return std::get<5>(m_value);
}

boost::intrusive_ptr<IDataVideo> NeuralResult::GetFrameResult() const
{
    return m_frame;
}

} // namespace Orvane::Proc::Neural
