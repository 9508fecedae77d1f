#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawerPainter.h"
#include "GlimmoraSceneItemExport.h"

#include <QObject>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <vector>

class QGraphicsScene;

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Util {
class ImageUtils;
}

namespace Orvane::Glimmora::GlimmoraSceneItem {

class PatchItemPixmap;

/// Shows the pieces a brush stroke paints before the core's full frame
/// arrives: each patch becomes a pixmap item at its place on the canvas until
/// Clear. The patch area accepted is bounded; past the bound the list drops
/// everything and its caller resets the picture.
/// @code
/// if (!patches.addPixmap(painted, canvasTransform))
///     ResetPicture();
/// @endcode
class GLIMMORASCENEITEM_EXPORT PatchList : public QObject
{
    Q_OBJECT

public:
    PatchList(const Proc::ICoreFactories* factories, QGraphicsScene& scene, const Util::ImageUtils* imageUtils);
    ~PatchList() override;

    /// False when the total area accepted since the last reset had passed the
    /// bound: every patch was dropped and this one was not added. A patch
    /// without a frame adds nothing and answers true.
    bool addPixmap(const PhotoCore::IPhotoCoreDrawerPainter::PaintPatch& patch, const QTransform& transform);

public slots:
    /// Drops every patch; the accumulated area stays.
    void Clear();

private:
    const Proc::ICoreFactories* coreFactories;
    QGraphicsScene& scene;
    const Util::ImageUtils* imageUtils;
    std::vector<std::shared_ptr<PatchItemPixmap>> patches;
    uint64_t accumulatedArea = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
