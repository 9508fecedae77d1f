#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackage.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Face/Face.h"

#include <cstdint>
#include <vector>

namespace Orvane::PhotoCore {

/// The settings of the face retouch: the faces found in the image, the one
/// being retouched and the effect applied to it. Only the low 32 bits of the
/// index are stored, and the default effect not at all: a restored setting
/// gets its effect from the tool again.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterFace : public virtual SettingsPainterEffectsPackage
{
public:
    /// "typePaintFace"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterFace> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterFace(const SettingsPainterFace& other);
    SettingsPainterFace& operator=(const SettingsPainterFace& other);

    const std::vector<Proc::Face>& GetFaces() const;
    void SetFaces(const std::vector<Proc::Face>& faces);
    /// May lie past the faces; the painter checks it.
    uint64_t GetCurrentFace() const;
    void SetCurrentFace(uint64_t index);
    boost::intrusive_ptr<const IEffectSettings> GetDefaultEffect() const;
    /// Holds a clone, so later changes to the caller's object stay out.
    void SetDefaultEffect(const boost::intrusive_ptr<const IEffectSettings>& effect);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterFace();
    ~SettingsPainterFace() override;

private:
    std::vector<Proc::Face> m_faces;
    uint64_t m_currentFace = 0;
    boost::intrusive_ptr<const IEffectSettings> m_defaultEffect;
};

} // namespace Orvane::PhotoCore
