#pragma once

#include "Applications/PhotoCore/CoreSettings/StatisticSettings.h"
#include "GlimmoraPluginsIntExport.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>

class QGraphicsView;

namespace Orvane::PhotoCore {
class IPhotoCoreDrawer;
class ISettingsPainter;
} // namespace Orvane::PhotoCore

namespace Orvane::Glimmora {

class IDrawingTool;

/// The process-wide registry of paint modes: each named way of handling the
/// mouse on the canvas and how to make its drawing tool. Plug-in creators
/// register their modes every time they run; the editor's paint-tool switch
/// derives from this class to read the tables.
/// @code
/// IPaintToolsRegistrator::PaintMode mode;
/// mode.toolsId = PhotoCore::IToolsId::TEXT;
/// mode.drawingToolCreator = &CreateTextDrawingTool;
/// IPaintToolsRegistrator::RegisterPaintTool(PaintTools::TEXT, mode, true);
/// @endcode
/// Only the GUI thread registers and reads.
class GLIMMORAPLUGINSINT_EXPORT IPaintToolsRegistrator
{
public:
    /// How one mode is served.
    struct PaintMode
    {
        /// The PhotoCore::IToolsId::Value of the tool that owns the mode.
        int toolsId = -1;
        std::function<boost::intrusive_ptr<IDrawingTool>(QGraphicsView&,
                                                         const boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>&)>
            drawingToolCreator;
        /// Empty for modes that do not paint.
        std::function<boost::intrusive_ptr<PhotoCore::ISettingsPainter>()> settingsPainterCreator;
        PhotoCore::StatisticSettings statisticSettings;
    };

    IPaintToolsRegistrator();
    IPaintToolsRegistrator(const IPaintToolsRegistrator& other);
    IPaintToolsRegistrator& operator=(const IPaintToolsRegistrator& other);
    virtual ~IPaintToolsRegistrator();

    /// Enters the mode under its name, replacing the values of an earlier
    /// registration. A cached mode's drawing tool is made ahead of use and
    /// kept across switches; once cached, a name stays cached.
    static void RegisterPaintTool(const std::string& name, const PaintMode& mode, bool cached);

protected:
    static std::map<std::string, PaintMode> s_paintModes;
    static std::set<std::string> s_cachedPaintModes;
};

} // namespace Orvane::Glimmora
