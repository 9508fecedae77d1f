#pragma once

#include "GlimmoraPluginsIntExport.h"

namespace Orvane::Glimmora {

/// Names of Qt dynamic properties that style sheets and menus look at.
class GLIMMORAPLUGINSINT_EXPORT PropertyConstants
{
public:
    static const char* UI_INTERACTION;
    static const char* MENU_POSITION;
    static const char* FILL_COLOR;
    static const char* MODE;
    static const char* STATE;
    static const char* HOVERED;
    static const char* ORDER;
    static const char* TYPE;
    static const char* DYNAMIC_MENU_ACTION_PRIORITY;
};

} // namespace Orvane::Glimmora
