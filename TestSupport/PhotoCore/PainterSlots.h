#pragma once

#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IProgressController.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace Orvane::Testing {

/// The members of the editor core that a painter's initializer points into,
/// held by a test or a benchmark in the core's place; the factories and the
/// undo engine are the holder's own.
/// @code
/// struct Rig : Testing::PainterSlots { ... };
/// PhotoCore::Painters::PhotoCorePainterClone painter(rig.PainterInitializer(&factories, undo));
/// @endcode
struct PainterSlots
{
    PhotoCore::IPhotoCorePainter::Initializer PainterInitializer(const Proc::ICoreFactories* factories,
                                                                 boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo>& undo);
    /// A new in-memory undo engine holding the image as its first step, a
    /// core over it as the painters' drawer, and the blender factory; the
    /// benchmarks' start.
    boost::intrusive_ptr<PhotoCore::IPhotoCoreUndo> OpenInMemory(const Proc::ICoreFactories* factories,
                                                                 const boost::intrusive_ptr<Proc::IDataVideo>& image);

    boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer> drawer;
    boost::intrusive_ptr<const PhotoCore::ISettingsPainter> settings;
    boost::intrusive_ptr<PhotoCore::IPhotoCoreBrush> brush;
    boost::intrusive_ptr<PhotoCore::Blender::IBlendersFactory> blenders;
    boost::intrusive_ptr<Proc::IDataVideo> externalMask;
    boost::intrusive_ptr<Core::IProgressController> progress;
    std::shared_ptr<void> hold;
};

} // namespace Orvane::Testing
