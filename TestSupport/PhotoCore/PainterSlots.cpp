#include "TestSupport/PhotoCore/PainterSlots.h"

namespace Orvane::Testing {

PhotoCore::IPhotoCorePainter::Initializer
PainterSlots::PainterInitializer(const Proc::ICoreFactories* factories,
                                 boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo>& undo)
{
    PhotoCore::IPhotoCorePainter::Initializer initializer;
    initializer.factories = factories;
    initializer.settings = &settings;
    initializer.brush = &brush;
    initializer.undo = &undo;
    initializer.drawer = &drawer;
    initializer.blendersFactory = &blenders;
    initializer.externalMask = &externalMask;
    initializer.progress = &progress;
    initializer.painterHold = &hold;
    return initializer;
}

} // namespace Orvane::Testing
