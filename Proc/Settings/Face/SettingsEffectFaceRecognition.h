#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Point.h"
#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsModelFile.h"

#include <utility>
#include <vector>

namespace Orvane::Proc {

/// Computes the recognition descriptor of the face inside a rectangle. The
/// descriptor is the effect's result and takes no part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectFaceRecognition
    : public SettingsImpl<SettingsEffectFaceRecognition, BaseSettingsModelFile>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_FACE_RECOGNITION"};

    /// Top-left and bottom-right corner in the image.
    using FaceRect = std::pair<Geometry::Point<int>, Geometry::Point<int>>;

    SettingsEffectFaceRecognition(const FaceRect& faceRect = FaceRect());
    SettingsEffectFaceRecognition(const SettingsEffectFaceRecognition& other);
    SettingsEffectFaceRecognition& operator=(const SettingsEffectFaceRecognition& other);
    ~SettingsEffectFaceRecognition() override;

    /// All four coordinates of the rectangle are 0.
    bool IsEmpty() const override;

    /// Compares the model id and the rectangle.
    bool operator==(const SettingsEffectFaceRecognition& other) const;

    const FaceRect& GetFaceRect() const { return m_faceRect; }
    void SetFaceRect(const FaceRect& faceRect) { m_faceRect = faceRect; }
    const std::vector<float>& GetDescriptor() const { return m_descriptor; }
    void SetDescriptor(const std::vector<float>& descriptor) { m_descriptor = descriptor; }
    /// Empties the descriptor; the rectangle and the model id stay.
    void Clear() { m_descriptor.clear(); }

private:
    FaceRect m_faceRect;
    std::vector<float> m_descriptor;
};

} // namespace Orvane::Proc
