#pragma once

#include "SettingsGlimmoraExport.h"

#include "Proc/Settings/Neural/BaseSettingsNeural.h"

#include <cstdint>
#include <tuple>
#include <vector>

namespace Orvane::Proc {

/// The input and output geometry of one neural model, over the neural part.
///
/// It has no class id, Clone or IsEqualTo of its own: as a Settings object it
/// answers as its neural part ("BASE_NEURAL"). The neural library also uses it
/// on its own to describe a model.
///
/// The neural part is a virtual base: a class that combines this geometry with
/// the fragment processing holds one neural part, which the most derived class
/// constructs.
class SETTINGSGLIMMORA_EXPORT BaseSettingsDeepNeuralModel : public virtual BaseSettingsNeural
{
public:
    using Shape = std::vector<int64_t>;

    BaseSettingsDeepNeuralModel();
    /// The main output shape becomes 1, 1, width, height; there is no extra
    /// output.
    BaseSettingsDeepNeuralModel(int width, int height, int channels);
    BaseSettingsDeepNeuralModel(const BaseSettingsDeepNeuralModel& other);
    BaseSettingsDeepNeuralModel(BaseSettingsDeepNeuralModel&& other) noexcept;
    ~BaseSettingsDeepNeuralModel() override;
    BaseSettingsDeepNeuralModel& operator=(const BaseSettingsDeepNeuralModel& other);
    BaseSettingsDeepNeuralModel& operator=(BaseSettingsDeepNeuralModel&& other) noexcept;

    /// The geometry (input size, channels, shapes in order), then the neural
    /// part; the first difference decides.
    bool operator==(const BaseSettingsDeepNeuralModel& other) const;
    bool operator!=(const BaseSettingsDeepNeuralModel& other) const;

    /// All three input values non-zero and a main output shape.
    bool IsValid() const;

    std::tuple<const int&, const int&, const int&, const Shape&, const Shape&> AsTuple() const;

    int GetInputWidth() const { return m_inputWidth; }
    void SetInputWidth(int width) { m_inputWidth = width; }
    int GetInputHeight() const { return m_inputHeight; }
    void SetInputHeight(int height) { m_inputHeight = height; }
    int GetInputChannels() const { return m_inputChannels; }
    void SetInputChannels(int channels) { m_inputChannels = channels; }
    Shape GetMainOutputShape() const { return m_mainOutputShape; }
    void SetMainOutputShape(Shape shape) { m_mainOutputShape = std::move(shape); }
    /// Empty when the model has no second output.
    Shape GetExtraOutputShape() const { return m_extraOutputShape; }
    void SetExtraOutputShape(Shape shape) { m_extraOutputShape = std::move(shape); }

private:
    int m_inputWidth = 0;
    int m_inputHeight = 0;
    int m_inputChannels = 0;
    Shape m_mainOutputShape;
    Shape m_extraOutputShape;
};

} // namespace Orvane::Proc
