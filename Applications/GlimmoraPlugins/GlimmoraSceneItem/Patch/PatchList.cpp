#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Patch/PatchList.h"

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Patch/PatchItemPixmap.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtMediaUtil/ImageUtils.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <glog/logging.h>

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace {
// About the patches of a few full strokes over a 24-megapixel image.
constexpr uint64_t MostPatchArea = 50000000;
} // namespace

PatchList::PatchList(const Proc::ICoreFactories* factories, QGraphicsScene& onScene, const Util::ImageUtils* utils)
    : coreFactories(factories), scene(onScene), imageUtils(utils)
{
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, this,
                                             SLOT(Clear()), false);
}

PatchList::~PatchList()
{
    Clear();
}

bool PatchList::addPixmap(const PhotoCore::IPhotoCoreDrawerPainter::PaintPatch& patch, const QTransform& transform)
{
    if (!patch.frame) {
        LOG(INFO) << "Returned NULL frame when drawing patch.";
        return true;
    }
    if (accumulatedArea > MostPatchArea) {
        accumulatedArea = 0;
        LOG(INFO) << "Patch size too big! Reset picture.";
        Clear();
        return false;
    }
    auto item = std::make_shared<PatchItemPixmap>(&scene, coreFactories, imageUtils->FrameToPixmap(patch.frame));
    QTransform placed = transform;
    placed.translate(static_cast<double>(patch.rect.left), static_cast<double>(patch.rect.top));
    item->GetItem()->setTransform(placed);
    scene.addItem(item->GetItem());
    patches.push_back(std::move(item));

    const uint32_t width = patch.rect.right - patch.rect.left;
    const uint32_t height = patch.rect.bottom - patch.rect.top;
    accumulatedArea += static_cast<uint32_t>(width * height);
    return true;
}

void PatchList::Clear()
{
    patches.clear();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
