#include "TestSupport/PhotoCore/PainterSlots.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "ProcBridge/ICoreFactories.h"
#include "TestSupport/PhotoCore/CoreOverUndo.h"
#include "XylFilesystem/ioPath.h"

#include <string>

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

boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo>
PainterSlots::OpenInMemory(const Proc::ICoreFactories* factories, const boost::intrusive_ptr<Proc::IDataVideo>& image)
{
    PhotoCore::IPhotoCore::Initializer init;
    init.productId = "Bench";
    init.version = "1.0";
    init.sessionName = "bench";
    init.coreFactories = factories;
    int names = 0;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> undo =
        PhotoCore::IPhotoCoreUndo::Create(factories, ioPath(), [names]() mutable { return std::to_string(names++); });
    undo->AddStep(PhotoCore::SettingsCore(), image, nullptr, PhotoCore::MaskInfo());
    drawer = new CoreOverUndo(init, undo);
    blenders = PhotoCore::Blender::BlendersFactory::Create(factories->GetEffectFactory());
    return undo;
}

} // namespace Orvane::Testing
