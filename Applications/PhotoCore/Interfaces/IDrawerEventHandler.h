#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "GlimmoraPhotoCoreExport.h"

#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

namespace Orvane::PhotoCore {

/// Receives the drawer events of one editor core: its frame changed, a preview
/// frame is ready, the history moved, a shape changed. The core publishes them
/// through its undo engine on the thread that caused them (an operation
/// thread, a painter, the caller), so a receiver that touches widgets re-posts
/// the call to the GUI thread itself. Register with
/// IPhotoCoreEventHandlerRegistrator::RegisterDrawerEventHandler and unregister
/// before the handler is destroyed.
class GLIMMORAPHOTOCORE_EXPORT IDrawerEventHandler
{
public:
    /// Where an event was raised, for the logs of the receivers.
    struct GLIMMORAPHOTOCORE_EXPORT Source
    {
        std::string file;
        std::string text;
        int32_t line = -1;
    };

    struct GLIMMORAPHOTOCORE_EXPORT DrawerEventUndo : Source
    {};

    /// The shown frame changed. The status says what changed it: 0 an
    /// operation done, 1 cancelled, 2 failed; 3 undo, 4 redo, 5 a new step or
    /// selection, 6 a reset to a step, 7 a reset to the opened image.
    struct GLIMMORAPHOTOCORE_EXPORT DrawerEventFrame : Source
    {
        int32_t status = 0;
    };

    /// The saved state of the image may have changed.
    struct GLIMMORAPHOTOCORE_EXPORT DrawerEventChangeToSave : Source
    {};

    /// A frame to show for now, such as the picture during a paint stroke.
    struct GLIMMORAPHOTOCORE_EXPORT DrawerEventFrameTemporary : Source
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame;
    };

    /// A new cut-out foreground.
    struct GLIMMORAPHOTOCORE_EXPORT DrawerEventForeground : Source
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame;
    };

    struct GLIMMORAPHOTOCORE_EXPORT DrawerEventToolIdChange : Source
    {
        IToolsId::Value toolId = IToolsId::NONE;
    };

    /// A shape changed: 0 through the shape collection, 3 undo, 4 redo, 8 the
    /// text offsets were reset, or one of the undo engine's frame statuses.
    struct GLIMMORAPHOTOCORE_EXPORT DrawerEventShapeItem : Source
    {
        ShapeInfo shape;
        uint32_t changeKind = 0;
    };

    IDrawerEventHandler() = default;
    IDrawerEventHandler(const IDrawerEventHandler&) = default;
    IDrawerEventHandler& operator=(const IDrawerEventHandler&) = default;

    virtual void HandleUndo(const DrawerEventUndo& event) = 0;
    virtual void HandleFrame(const DrawerEventFrame& event) = 0;
    virtual void HandleChangeToSave(const DrawerEventChangeToSave& event) = 0;
    virtual void HandleFrameTemporary(const DrawerEventFrameTemporary& event) = 0;
    virtual void HandleForeground(const DrawerEventForeground& event) = 0;
    virtual void HandleToolIdChange(const DrawerEventToolIdChange& event) = 0;
    virtual void HandleChangeShapeItem(const DrawerEventShapeItem& event) = 0;

protected:
    virtual ~IDrawerEventHandler();
};

} // namespace Orvane::PhotoCore
