#pragma once

#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Face/Face.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

/// The effects of a photo with several faces: one item per detected face with
/// the effect applied to it, and the face being edited. A package owns its
/// effects: every copy of an item clones the item's effect, so that changing
/// the effect of one package never changes another:
/// @code
/// PhotoCore::SettingsEffectFacePackage package(1, {{leftFace, slimming}, {rightFace, widening}});
/// package.GetFaces()[1].effect; // a clone of widening
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SettingsEffectFacePackage : public Proc::SettingsImpl<SettingsEffectFacePackage>
{
public:
    inline static const std::string CLASS_ID{"SettingsEffectFacePackage"};

    /// One face and its effect, which may be null.
    struct GLIMMORAPHOTOCORE_EXPORT FaceItem
    {
        /// Shares the effect: the package the item goes into clones it.
        FaceItem(const Proc::Face& face = Proc::Face(),
                 const boost::intrusive_ptr<const IEffectSettings>& effect = nullptr);
        /// Copies the face and clones the effect.
        FaceItem(const FaceItem& other);
        FaceItem& operator=(const FaceItem& other);
        ~FaceItem();

        Proc::Face face;
        boost::intrusive_ptr<const IEffectSettings> effect;
    };

    typedef std::vector<FaceItem> FaceItems;

    /// The face index is not checked against the items.
    explicit SettingsEffectFacePackage(uint64_t currentFace = 0, const FaceItems& faces = FaceItems());
    SettingsEffectFacePackage(const SettingsEffectFacePackage& other);
    SettingsEffectFacePackage& operator=(const SettingsEffectFacePackage& other);
    ~SettingsEffectFacePackage() override;

    /// True exactly when the package holds no items.
    bool IsEmpty() const override;

    /// The current faces (all 64 bits), then item by item the faces and the
    /// effects (IEffectSettings::Equals: both null, or equal).
    bool operator==(const SettingsEffectFacePackage& other) const;

    uint64_t GetCurrentFace() const { return m_currentFace; }
    void SetCurrentFace(uint64_t face) { m_currentFace = face; }
    const FaceItems& GetFaces() const { return m_faces; }
    /// Copies the items, cloning their effects.
    void SetFaces(const FaceItems& faces);

private:
    uint64_t m_currentFace;
    FaceItems m_faces;
};

} // namespace Orvane::PhotoCore
