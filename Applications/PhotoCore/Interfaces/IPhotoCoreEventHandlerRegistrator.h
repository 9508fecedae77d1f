#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

class ICoreEventHandler;
class IDrawerEventHandler;

/// Where the users of an editor core register their event handlers. A handler
/// is not owned: it unregisters before it is destroyed. Registering twice
/// keeps one entry; null is ignored.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreEventHandlerRegistrator
{
public:
    IPhotoCoreEventHandlerRegistrator() = default;
    IPhotoCoreEventHandlerRegistrator(const IPhotoCoreEventHandlerRegistrator&) = default;
    IPhotoCoreEventHandlerRegistrator& operator=(const IPhotoCoreEventHandlerRegistrator&) = default;

    virtual void RegisterCoreEventHandler(ICoreEventHandler* handler) = 0;
    virtual void UnregisterCoreEventHandler(ICoreEventHandler* handler) = 0;
    /// Drawer events come from the undo engine, so these reach its list.
    virtual void RegisterDrawerEventHandler(IDrawerEventHandler* handler) = 0;
    virtual void UnregisterDrawerEventHandler(IDrawerEventHandler* handler) = 0;

protected:
    virtual ~IPhotoCoreEventHandlerRegistrator();
};

} // namespace Orvane::PhotoCore
