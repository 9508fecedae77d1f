#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Face/Face.h"
#include "Proc/Settings/Neural/BaseSettingsModelFile.h"

#include <cstdint>
#include <vector>

namespace Orvane::Proc {

/// Finds faces and their landmarks. The faces are the effect's result: they
/// take no part in the comparison, so an object keeps comparing equal to a
/// copy taken before the effect ran.
class SETTINGSGLIMMORA_EXPORT SettingsEffectFaceDetection
    : public SettingsImpl<SettingsEffectFaceDetection, BaseSettingsModelFile>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_FACE_DETECTION"};

    SettingsEffectFaceDetection();
    SettingsEffectFaceDetection(const SettingsEffectFaceDetection& other);
    SettingsEffectFaceDetection& operator=(const SettingsEffectFaceDetection& other);
    ~SettingsEffectFaceDetection() override;

    /// Compares the model id only.
    bool operator==(const SettingsEffectFaceDetection& other) const;

    /// In the order the detector reports them.
    const std::vector<Face>& GetFaces() const { return m_faces; }
    void SetFaces(const std::vector<Face>& faces) { m_faces = faces; }
    /// The index must be below GetFacesCount.
    const Face& GetFace(uint64_t index) const { return m_faces[index]; }
    uint64_t GetFacesCount() const { return m_faces.size(); }
    void AddFace(const Face& face) { m_faces.push_back(face); }
    void Clear() { m_faces.clear(); }

private:
    std::vector<Face> m_faces;
};

} // namespace Orvane::Proc
