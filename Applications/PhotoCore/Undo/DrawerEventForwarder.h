#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// Publishes every drawer event it receives, unchanged, to its own handlers.
/// An owner that listens to inner publishers derives from it, so that their
/// events leave the owner as if it had raised them; the events keep the file
/// and line of the code that raised them first. Both bases are virtual: a
/// class that also reaches the handler list through one of its interfaces has
/// a single list.
/// @code
/// class ShapeCollection : public DrawerEventForwarder { ... };
/// shapeStack.RegisterEventHandler(static_cast<IDrawerEventHandler*>(&collection));
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT DrawerEventForwarder
    : public virtual Core::EventHandlerList<IDrawerEventHandler, Core::SyncExecutePolicy>,
      public virtual IDrawerEventHandler
{
public:
    DrawerEventForwarder();
    DrawerEventForwarder(const DrawerEventForwarder& other);
    DrawerEventForwarder& operator=(const DrawerEventForwarder& other);
    ~DrawerEventForwarder() override;

    void HandleUndo(const DrawerEventUndo& event) override;
    void HandleFrame(const DrawerEventFrame& event) override;
    void HandleChangeToSave(const DrawerEventChangeToSave& event) override;
    void HandleFrameTemporary(const DrawerEventFrameTemporary& event) override;
    void HandleForeground(const DrawerEventForeground& event) override;
    void HandleToolIdChange(const DrawerEventToolIdChange& event) override;
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) override;
};

} // namespace Orvane::PhotoCore
