#include "Proc/Settings/Neural/BaseSettingsDeepNeuralModel.h"

namespace Orvane::Proc {

BaseSettingsDeepNeuralModel::BaseSettingsDeepNeuralModel() = default;

BaseSettingsDeepNeuralModel::BaseSettingsDeepNeuralModel(int width, int height, int channels)
    : m_inputWidth(width), m_inputHeight(height), m_inputChannels(channels), m_mainOutputShape{1, 1, width, height}
{
}

// The neural part is a virtual base: it is named here so that a copy made as
// the most derived object keeps the model id and flags (otherwise it would be
// default-constructed). In a more derived class the most derived constructor
// decides and this initialiser is skipped.
BaseSettingsDeepNeuralModel::BaseSettingsDeepNeuralModel(const BaseSettingsDeepNeuralModel& other)
    : BaseSettingsNeural(other),
      m_inputWidth(other.m_inputWidth),
      m_inputHeight(other.m_inputHeight),
      m_inputChannels(other.m_inputChannels),
      m_mainOutputShape(other.m_mainOutputShape),
      m_extraOutputShape(other.m_extraOutputShape)
{
}

BaseSettingsDeepNeuralModel::BaseSettingsDeepNeuralModel(BaseSettingsDeepNeuralModel&& other) noexcept
    : BaseSettingsNeural(other),
      m_inputWidth(other.m_inputWidth),
      m_inputHeight(other.m_inputHeight),
      m_inputChannels(other.m_inputChannels),
      m_mainOutputShape(std::move(other.m_mainOutputShape)),
      m_extraOutputShape(std::move(other.m_extraOutputShape))
{
}

BaseSettingsDeepNeuralModel::~BaseSettingsDeepNeuralModel() = default;

BaseSettingsDeepNeuralModel& BaseSettingsDeepNeuralModel::operator=(const BaseSettingsDeepNeuralModel& other)
{
    BaseSettingsNeural::operator=(other);
    m_inputWidth = other.m_inputWidth;
    m_inputHeight = other.m_inputHeight;
    m_inputChannels = other.m_inputChannels;
    m_mainOutputShape = other.m_mainOutputShape;
    m_extraOutputShape = other.m_extraOutputShape;
    return *this;
}

BaseSettingsDeepNeuralModel& BaseSettingsDeepNeuralModel::operator=(BaseSettingsDeepNeuralModel&& other) noexcept
{
    BaseSettingsNeural::operator=(other);
    m_inputWidth = other.m_inputWidth;
    m_inputHeight = other.m_inputHeight;
    m_inputChannels = other.m_inputChannels;
    m_mainOutputShape = std::move(other.m_mainOutputShape);
    m_extraOutputShape = std::move(other.m_extraOutputShape);
    return *this;
}

bool BaseSettingsDeepNeuralModel::operator==(const BaseSettingsDeepNeuralModel& other) const
{
    return AsTuple() == other.AsTuple() && IsEqualBase(other);
}

bool BaseSettingsDeepNeuralModel::operator!=(const BaseSettingsDeepNeuralModel& other) const
{
    return !(*this == other);
}

bool BaseSettingsDeepNeuralModel::IsValid() const
{
    return m_inputWidth != 0 && m_inputHeight != 0 && m_inputChannels != 0 && !m_mainOutputShape.empty();
}

std::tuple<const int&, const int&, const int&, const BaseSettingsDeepNeuralModel::Shape&,
           const BaseSettingsDeepNeuralModel::Shape&>
BaseSettingsDeepNeuralModel::AsTuple() const
{
    return std::tie(m_inputWidth, m_inputHeight, m_inputChannels, m_mainOutputShape, m_extraOutputShape);
}

} // namespace Orvane::Proc
