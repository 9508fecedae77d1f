#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Face/Face.h"
#include "Proc/Settings/Neural/BaseSettingsModelFile.h"

#include <vector>

namespace Orvane::Proc {

/// Computes the recognition descriptor of a face given with its landmarks. The
/// descriptor is the effect's result and takes no part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectFaceRecognitionTrainer
    : public SettingsImpl<SettingsEffectFaceRecognitionTrainer, BaseSettingsModelFile>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_FACE_RECOGNITION_TRAINER"};

    SettingsEffectFaceRecognitionTrainer();
    explicit SettingsEffectFaceRecognitionTrainer(const Face& face);
    SettingsEffectFaceRecognitionTrainer(const SettingsEffectFaceRecognitionTrainer& other);
    SettingsEffectFaceRecognitionTrainer& operator=(const SettingsEffectFaceRecognitionTrainer& other);
    ~SettingsEffectFaceRecognitionTrainer() override;

    /// The face is not usable.
    bool IsEmpty() const override;

    /// Compares the model id and the face.
    bool operator==(const SettingsEffectFaceRecognitionTrainer& other) const;

    const std::vector<float>& GetDescriptor() const { return m_descriptor; }
    void SetDescriptor(const std::vector<float>& descriptor) { m_descriptor = descriptor; }
    /// Empties the descriptor; the face and the model id stay.
    void Clear() { m_descriptor.clear(); }
    const Face& GetFace() const { return m_face; }
    void SetFace(const Face& face) { m_face = face; }

private:
    std::vector<float> m_descriptor;
    Face m_face;
};

} // namespace Orvane::Proc
