#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerPainter.h"
#include "GlimmoraPhotoCoreExport.h"
#include "XylProperty/Property.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>

namespace Orvane::Core {
class IProgressController;
}

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

namespace Blender {
class IBlendersFactory;
}

namespace Painters {
class RefineWorker;
}

class EffectsSettings;
class IPhotoCoreBrush;
class IPhotoCoreDrawer;
class IPhotoCoreUndo;
class ISettingsPainter;
class StatisticSettings;

/// One interactive stroke of a drawing tool: it turns pointer positions into a
/// selection mask over the image and into small patches the canvas shows while
/// the stroke goes on. The core owns at most one painter, creates it when a
/// stroke starts and deletes it when the stroke ends.
/// @code
/// std::unique_ptr<IPhotoCorePainter> painter = ...; // from the painter factory
/// painter->Start(x0, y0);
/// IPhotoCoreDrawerPainter::PaintPatch patch = painter->PaintXY(x1, y1); // draw patch.frame at patch.rect
/// painter->Commit(false); // a new undo step when the stroke changed something
/// @endcode
/// Not thread-safe: the core calls a painter only under its paint mutex.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCorePainter
{
public:
    /// What every painter is built from. The fields point into the core's own
    /// members, so that a painter always sees the core's current objects (the
    /// brush in particular may be replaced between two steps).
    struct GLIMMORAPHOTOCORE_EXPORT Initializer
    {
        const Proc::ICoreFactories* factories = nullptr;
        const boost::intrusive_ptr<const ISettingsPainter>* settings = nullptr;
        boost::intrusive_ptr<IPhotoCoreBrush>* brush = nullptr;
        boost::intrusive_ptr<IPhotoCoreUndo>* undo = nullptr;
        boost::intrusive_ptr<IPhotoCoreDrawer>* drawer = nullptr;
        boost::intrusive_ptr<Blender::IBlendersFactory>* blendersFactory = nullptr;
        /// A mask handed to the core together with the painter settings; the
        /// pointed-to pointer may be null.
        boost::intrusive_ptr<Proc::IDataVideo>* externalMask = nullptr;
        boost::intrusive_ptr<Core::IProgressController>* progress = nullptr;
        /// An object a painter may leave for the core to keep while the stroke
        /// lasts; the core empties the slot when the painter ends.
        std::shared_ptr<void>* painterHold = nullptr;
        /// The core's threads for work that outlives a stroke (the matting
        /// of a refined edge); without them such work runs before the
        /// stroke ends.
        Painters::RefineWorker* refineWorker = nullptr;
        /// The stroke was started at (MAX_POS, MAX_POS).
        bool noStartPoint = false;
    };

    using PaintPatch = IPhotoCoreDrawerPainter::PaintPatch;
    using FrameCallback = std::function<void(const boost::intrusive_ptr<Proc::IDataVideo>&)>;

    IPhotoCorePainter() = default;
    IPhotoCorePainter(const IPhotoCorePainter&) = delete;
    IPhotoCorePainter& operator=(const IPhotoCorePainter&) = delete;
    virtual ~IPhotoCorePainter();

    /// Called once, right after construction, with the stroke's first point.
    virtual void Start(int x, int y) = 0;
    /// One pointer position; the patch is what the canvas redraws.
    virtual PaintPatch PaintXY(int x, int y) = 0;
    /// Applies effects through the painter; each result frame goes to the
    /// callback. `deferred` leaves the work to the painter's own thread.
    virtual void ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool deferred) = 0;
    virtual void InvertSelection() = 0;
    virtual void ClearSelection() = 0;
    /// The end of the stroke: what was painted becomes the result. `force`
    /// commits even when nothing changed.
    virtual void Commit(bool force) = 0;
    /// Whether the painter blends from a source of its own; the core passes
    /// the position and flags of its request.
    virtual bool UsesBlendSource(int x, int y, int flags) const = 0;
    /// The whole image as it would look with the painter's result.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetVideo(bool fill) const = 0;
    virtual Core::Property GetStatistic() const = 0;
    virtual const StatisticSettings& GetStatisticSettings() const = 0;
};

} // namespace Orvane::PhotoCore
