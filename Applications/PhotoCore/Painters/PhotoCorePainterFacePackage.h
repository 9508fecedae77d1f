#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterFace.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageOneInput.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore::Painters {

/// Applies effects to the faces of a photo one face at a time: the tool
/// hands the effect of the current face, the painter previews it like any
/// one-input package, and the finished stroke records one face-package
/// effect that lists every face with its own effect. Editing a face again
/// starts from that face's pixels before any face edit, so an effect is never
/// applied twice; the other faces keep their edits.
/// @code
/// painter->Start(0, 0);
/// painter->ApplyEffects(slimming, show, false); // the current face's effect
/// painter->Commit(false);                       // one face package step
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterFacePackage : public PhotoCorePainterEffectsPackageOneInput
{
public:
    /// Throws std::invalid_argument when the painter settings are not face
    /// settings.
    explicit PhotoCorePainterFacePackage(const Initializer& initializer);
    ~PhotoCorePainterFacePackage() override;

    /// Prepares the source frame with the current face restored and starts
    /// with no effects.
    void Start(int x, int y) override;
    /// Cleared effects on a later step go back to the frame before the faces
    /// were edited.
    void Commit(bool force) override;
    /// Runs the effects on the frame here and records the face package;
    /// records nothing without an effect. Throws std::out_of_range for a
    /// current face outside the faces, recording nothing.
    void ApplyOnSave(Frame& video, const SettingsCore& state) const override;

    const Frame& GetSourceFrame() const { return m_sourceFrame; }

private:
    boost::intrusive_ptr<const SettingsPainterFace> m_faceSettings;
};

} // namespace Orvane::PhotoCore::Painters
