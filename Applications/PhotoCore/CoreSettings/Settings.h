#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <string>

namespace Orvane::PhotoCore {

/// The names under which the editor keeps its settings and its session files.
/// Users build full setting names with PhotoUtil::Settings::Name: OPEN_MASK
/// and PATH name the setting "OpenMaskPath", SESSION and ID "SessionID".
struct GLIMMORAPHOTOCORE_EXPORT Settings
{
    /// The edited file's path in a session; with OPEN, the last opened file.
    static const std::string FILE;
    static const std::string FILES;
    static const std::string FULLSCREEN;
    /// A restorable window, stored per window object name, with WIDTH,
    /// HEIGHT, OFFSET_X and OFFSET_Y.
    static const std::string GEOMETRY;
    static const std::string HEIGHT;
    /// With SESSION, the id of the current session.
    static const std::string ID;
    /// With SESSION, the list of session ids.
    static const std::string ID_LIST;
    static const std::string MAXIMIZED;
    static const std::string OFFSET_X;
    static const std::string OFFSET_Y;
    /// The file choosers' contexts; each keeps its last folder under PATH.
    static const std::string OPEN;
    static const std::string OPEN_BACKGROUND;
    static const std::string OPEN_COLLAGE;
    static const std::string OPEN_COPYPASTE;
    /// "OpenDirectory": the organiser's chooser of files to add.
    static const std::string OPEN_DIR;
    static const std::string OPEN_FILES;
    static const std::string OPEN_MASK;
    /// A chooser's last folder; on its own, the application's folder.
    static const std::string PATH;
    /// The product id of a session or project; another product's session is
    /// not loaded.
    static const std::string PRODUCT_ID;
    static const std::string SAVE_MASK;
    /// The group of the session settings, and the session entry of a project.
    static const std::string SESSION;
    static const std::string STATE;
    /// The child node of a session or project that holds the undo engine.
    static const std::string UNDO;
    /// The checked state of an info tip.
    static const std::string VALUE;
    static const std::string VERSION_NUMBER;
    static const std::string WIDTH;
    /// ".json": the file-name extension of session files, with its dot.
    static const std::string SAVE_PROPERTY_EXTENTION;
};

} // namespace Orvane::PhotoCore
