#pragma once

#include "GlimmoraSceneItemExport.h"

#include <QString>

namespace Orvane::Glimmora::GlimmoraShapes {

/// The objects connector's rendezvous names for the shape events that the
/// drawing tools and the shape tools exchange; each text is its own name.
struct GLIMMORASCENEITEM_EXPORT IObjectsConnectorID
{
    static const QString SHAPE_CHANGE_CURRENT_ITEM;
    static const QString SHAPE_ITEM_CHANGE_Z_ORDER;
    static const QString SHAPE_ITEM_SELECTED;
    static const QString SHAPE_ITEM_STATE_CHANGED;
    static const QString SHAPE_ITEM_STATE_PREVIEW;
    static const QString SHAPE_ITEM_STATE_PREVIEW_START;
    static const QString SHAPE_REQUEST_SETTINGS;
};

} // namespace Orvane::Glimmora::GlimmoraShapes
