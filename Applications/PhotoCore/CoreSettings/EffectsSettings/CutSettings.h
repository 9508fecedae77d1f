#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CutSettingsStub.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "Applications/PhotoCore/Interfaces/IMaskContours.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The cut of a selected area, placed in an effect list like any effect: it
/// shares the outline of the area with its maker. The outline is not stored,
/// so a cut read back has none; and any two cuts compare equal, whatever their
/// outlines.
/// @code
/// boost::intrusive_ptr<PhotoCore::CutSettings> cut = PhotoCore::CutSettings::Create(contours);
/// frame = cut->GetMaskContours().CutFrame(frame);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT CutSettings final : public EffectSettingsOneInput<CutSettingsStub, CutSettings>
{
    friend class EffectSettingsImpl<CutSettingsStub, CutSettings>;

public:
    /// A new cut sharing the outline.
    static boost::intrusive_ptr<CutSettings> Create(const boost::intrusive_ptr<const IMaskContours>& contours);

    /// Share the outline.
    CutSettings(const CutSettings& other);
    CutSettings& operator=(const CutSettings& other);
    /// Take the outline over; the source holds none afterwards.
    CutSettings(CutSettings&& other);
    CutSettings& operator=(CutSettings&& other);

    /// Throws PhotoCore::PhotoCoreException for a cut without an outline (one
    /// made by class id or read back from storage).
    const IMaskContours& GetMaskContours() const;

    using EffectSettingsImpl::operator==;
    /// True: the outline is no part of the comparison.
    bool operator==(const CutSettings& other) const override;

private:
    explicit CutSettings(const CutSettingsStub& settings = CutSettingsStub());
    ~CutSettings() override;

    boost::intrusive_ptr<const IMaskContours> m_contours;
};

} // namespace Orvane::PhotoCore
