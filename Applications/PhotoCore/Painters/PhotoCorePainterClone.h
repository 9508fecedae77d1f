#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterClone.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore::Painters {

/// The clone stamp: under the painted mask the image shows a copy of itself
/// shifted by the settings' offset. The opacity becomes the value the brush
/// stamps, and so the mix of the blend; a committed stroke is a new undo step
/// of the object-erase tool. The brush's previous index comes back when the
/// painter ends, so that a later selection stroke paints its own level again.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterClone : public PhotoCorePainterBrush
{
public:
    /// Throws std::invalid_argument when the painter settings are not clone
    /// settings.
    explicit PhotoCorePainterClone(const Initializer& initializer);
    ~PhotoCorePainterClone() override;

    PaintPatch PaintXY(int x, int y) override;
    void Commit(bool force) override;

    /// The mask value the brush paints: the opacity percent of 255, rounded.
    int GetLevel() const { return m_level; }

    /// A deep copy of the frame; an image with alpha comes flattened onto
    /// white, so that transparent parts clone as white rather than as
    /// invisible colour.
    boost::intrusive_ptr<Proc::IDataVideo> MakeCloneSource(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;

private:
    boost::intrusive_ptr<const SettingsPainterClone> m_settings;
    int m_level = 0;
    /// The brush whose index the painter set, and the index it had before.
    boost::intrusive_ptr<IPhotoCoreBrush> m_indexedBrush;
    int m_previousIndex = 0;
};

} // namespace Orvane::PhotoCore::Painters
