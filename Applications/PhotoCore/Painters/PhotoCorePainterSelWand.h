#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class IOneInputEffectVideo;
}

namespace Orvane::PhotoCore {
class SettingsPainterSelWand;
}

namespace Orvane::PhotoCore::Painters {

/// The magic wand: every pixel under the brush that is not yet selected seeds
/// a flood fill over the image within the tolerance of the wand's
/// sensitivity, and what the fill reaches joins the selection with the
/// brush's index. The end of the stroke fills small holes and records the
/// mask as a step.
/// @code
/// PhotoCorePainterSelWand wand(initializer); // settings: SettingsPainterSelWand
/// auto patch = wand.PaintXY(x, y);           // the filled area of this click
/// wand.Commit(false);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelWand : public PhotoCorePainterBrush
{
public:
    /// Throws std::bad_cast for settings that are no wand settings.
    explicit PhotoCorePainterSelWand(const Initializer& initializer);
    ~PhotoCorePainterSelWand() override;

    /// The flood fill's colour difference for a sensitivity of 0 to 100: the
    /// sensitivity itself up to 50, then rising faster to 255 at 100.
    static int ToleranceOf(int sensitivity);

    PaintPatch PaintXY(int x, int y) override;
    /// Fills the small holes and records the mask when the stroke changed it
    /// (or `force`), unless all of it lay on fully transparent pixels.
    void Commit(bool force) override;

    /// Sets to the brush's index every unselected byte inside the box (one
    /// pixel wider on each side) of each outline of the selected area whose
    /// box is no wider or no higher than the hole size. Answers the box of
    /// the bytes it set.
    Proc::CropInfo FillHoles(const boost::intrusive_ptr<Proc::IDataVideo>& mask) const;

protected:
    boost::intrusive_ptr<const SettingsPainterSelWand> m_wandSettings;
    int m_holeSize;

private:
    /// The found area of one seed, closed and, when the settings ask, shaped.
    boost::intrusive_ptr<Proc::IDataVideo> FillFrom(int x, int y) const;

    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_floodFill;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_morphology;
    /// The image the fills run on, without alpha; made on the first fill.
    mutable boost::intrusive_ptr<Proc::IDataVideo> m_fillSource;
    Proc::SettingsEffectFloodFill m_fillTemplate;
    Proc::SettingsEffectMorphology m_morphologySettings;
    int m_sensitivity;
};

} // namespace Orvane::PhotoCore::Painters
