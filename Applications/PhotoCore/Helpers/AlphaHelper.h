#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelperBase.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerPainter.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>

namespace Orvane::PhotoCore::Helpers {

/// Keeps the alpha channel of an image across an effect that does not know
/// about alpha: KeepAlpha takes the plane before the run, RestoreAlpha puts it
/// back afterwards as long as the effect kept the frame's geometry. The core
/// and the painters also ask it, under the key "applyEffectAlphaHelper",
/// which alpha values an image uses.
/// @code
/// auto alpha = boost::dynamic_pointer_cast<Helpers::AlphaHelper>(helpers.Create("applyEffectAlphaHelper"));
/// const Helpers::AlphaHelper::AlphaRange range = alpha->GetAlphaRange(frame);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT AlphaHelper : public ApplyEffectHelperBase
{
public:
    using AlphaRange = IPhotoCoreDrawerPainter::AlphaRange;

    AlphaHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);

    /// The frame's alpha plane as a new one-byte frame, or null when the frame
    /// has no alpha channel.
    boost::intrusive_ptr<Proc::IDataVideo> ExtractAlpha(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;
    /// The smallest and largest alpha of the frame (null: the undo engine's
    /// current image); {false, 255, 0} without alpha. The scan stops once both
    /// 0 and 255 were seen.
    AlphaRange GetAlphaRange(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const;
    /// Keeps the frame's alpha plane (none when it has no alpha); a null frame
    /// keeps what was kept.
    void KeepAlpha(const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    /// Puts the kept plane back into a frame of the same geometry, converted
    /// to packed B, G, R, A first; a frame whose geometry changed stays
    /// without it.
    void RestoreAlpha(boost::intrusive_ptr<Proc::IDataVideo>& frame);

protected:
    ~AlphaHelper() override;

private:
    boost::intrusive_ptr<Proc::IDataVideo> m_alpha;
};

/// The creator of the factory table.
GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateAlphaHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                  const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
