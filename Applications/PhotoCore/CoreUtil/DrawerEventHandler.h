#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/Interfaces/IDrawerEventHandler.h"

namespace Orvane::PhotoCore {

/// A drawer-event handler that ignores every event: each event goes to an
/// operation of its own, and a handler overrides only those it needs.
/// @code
/// class FrameWatcher : public PhotoCore::DrawerEventHandler {
///     void OnFrame(const DrawerEventFrame& event) override { ++frames; }
/// };
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT DrawerEventHandler : public IDrawerEventHandler
{
public:
    DrawerEventHandler();
    DrawerEventHandler(const DrawerEventHandler& other);
    DrawerEventHandler& operator=(const DrawerEventHandler& other);
    ~DrawerEventHandler() override;

    void HandleUndo(const DrawerEventUndo& event) override;
    void HandleFrame(const DrawerEventFrame& event) override;
    void HandleChangeToSave(const DrawerEventChangeToSave& event) override;
    void HandleFrameTemporary(const DrawerEventFrameTemporary& event) override;
    void HandleForeground(const DrawerEventForeground& event) override;
    void HandleToolIdChange(const DrawerEventToolIdChange& event) override;
    void HandleChangeShapeItem(const DrawerEventShapeItem& event) override;

protected:
    virtual void OnUndo(const DrawerEventUndo& event);
    virtual void OnFrame(const DrawerEventFrame& event);
    virtual void OnChangeToSave(const DrawerEventChangeToSave& event);
    virtual void OnFrameTemporary(const DrawerEventFrameTemporary& event);
    virtual void OnForeground(const DrawerEventForeground& event);
    virtual void OnToolIdChange(const DrawerEventToolIdChange& event);
    virtual void OnChangeShapeItem(const DrawerEventShapeItem& event);
};

} // namespace Orvane::PhotoCore
