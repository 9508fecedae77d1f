#pragma once

#include "GlimmoraUtilExport.h"

class QObject;
class QProxyStyle;

namespace Orvane::Glimmora {

/// The Qt style the editor's proxy style wraps.
enum StyleMode
{
    Native = 0,
    Fusion = 1,
    Windows = 2,
    Macintosh = 3
};

/// The application style: the chosen Qt style behind a proxy that tidies
/// message boxes, menus and scroll bars as they are polished, never
/// underlines mnemonics and moves a slider straight to a left click. Owned
/// by the parent (none: by the caller). A mode outside the enumeration gets
/// the native style.
/// @code
/// QApplication::setStyle(CreateCustomStyle(&app, Fusion));
/// @endcode
GLIMMORAUTIL_EXPORT QProxyStyle* CreateCustomStyle(QObject* parent, StyleMode mode);

} // namespace Orvane::Glimmora
