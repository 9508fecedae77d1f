#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/EventHandlerUI.h"
#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"

namespace Orvane::Glimmora {

/// Drawer events on the GUI thread: each event of the core is copied (the
/// strings copied, a frame shared by reference, never its pixels) and re-run
/// there as the matching "...Internal" operation, which widgets, scene items
/// and drawing tools override. Register the handler with the workspace
/// controller and unregister it before it is destroyed.
/// @code
/// class Panel : public QWidget, public DrawerEventHandlerUI {
///     void HandleFrameInternal(const DrawerEventFrame& event) override { Refresh(); }
/// };
/// @endcode
class DrawerEventHandlerUI : public virtual EventHandlerUI<PhotoCore::IDrawerEventHandler>
{
public:
    DrawerEventHandlerUI() = default;

    void HandleUndo(const DrawerEventUndo& event) override
    {
        Forward([this, event] { HandleUndoInternal(event); });
    }
    void HandleFrame(const DrawerEventFrame& event) override
    {
        Forward([this, event] { HandleFrameInternal(event); });
    }
    void HandleChangeToSave(const DrawerEventChangeToSave& event) override
    {
        Forward([this, event] { HandleChangeToSaveInternal(event); });
    }
    void HandleFrameTemporary(const DrawerEventFrameTemporary& event) override
    {
        Forward([this, event] { HandleFrameTemporaryInternal(event); });
    }
    void HandleForeground(const DrawerEventForeground& event) override
    {
        Forward([this, event] { HandleForegroundInternal(event); });
    }
    void HandleToolIdChange(const DrawerEventToolIdChange& event) override
    {
        Forward([this, event] { HandleToolIdChangeInternal(event); });
    }
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) override
    {
        Forward([this, event] { HandleChangeShapeItemInternal(event); });
    }

protected:
    virtual void HandleUndoInternal(const DrawerEventUndo&) {}
    virtual void HandleFrameInternal(const DrawerEventFrame&) {}
    virtual void HandleChangeToSaveInternal(const DrawerEventChangeToSave&) {}
    virtual void HandleFrameTemporaryInternal(const DrawerEventFrameTemporary&) {}
    virtual void HandleForegroundInternal(const DrawerEventForeground&) {}
    virtual void HandleToolIdChangeInternal(const DrawerEventToolIdChange&) {}
    virtual void HandleChangeShapeItemInternal(const DrawerEventShapeItem&) {}
};

} // namespace Orvane::Glimmora
