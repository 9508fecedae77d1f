#pragma once

#include "GlimmoraUtilExport.h"

#include <list>
#include <string>

namespace Orvane::Glimmora {

/// The modules whose translation files and theme resources make up the
/// program's look, in the order the look-and-feel manager loads them.
GLIMMORAUTIL_EXPORT const std::list<std::string>& LookAndFeelModuleList();

/// A developer's aid for work on the themes: the current theme rebuilt from
/// the theme sources of this build, so that an edited ".qss" shows at once
/// without compiling the theme's resources again.
namespace StyleUtils {

/// Joins the sources' style sheets of the current theme's modules anew and
/// applies them to the application. Does nothing while the application
/// object has no look-and-feel manager.
GLIMMORAUTIL_EXPORT void ReloadStyleSheet();

/// From now on every dialog offers a context menu with "Reload stylesheets".
GLIMMORAUTIL_EXPORT void InstallReloadStylesheetsContextMenuHelper();

} // namespace StyleUtils

} // namespace Orvane::Glimmora
