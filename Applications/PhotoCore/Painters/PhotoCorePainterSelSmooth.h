#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The soft selection brush: mask bytes are coverage values 0 to 255, a
/// stroke only raises them (or, as an eraser, lowers them), so the brush's
/// soft edge survives in the mask. It continues the current selection and
/// records nothing itself; the painters built on it decide what a stroke
/// becomes.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelSmooth : public PhotoCorePainterBrush
{
public:
    /// Throws std::bad_cast for painter settings that are not smooth
    /// selection settings.
    explicit PhotoCorePainterSelSmooth(const Initializer& initializer);
    ~PhotoCorePainterSelSmooth() override;

    PaintPatch PaintXY(int x, int y) override;
    /// Clears what was painted on fully transparent pixels; a stroke that lay
    /// only there counts as unchanged.
    void Commit(bool force) override;

protected:
    boost::intrusive_ptr<const SettingsPainterSelSmooth> m_smoothSettings;

private:
    WriteRule m_rule;
};

} // namespace Orvane::PhotoCore::Painters
