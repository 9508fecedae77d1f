#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/MenuActionType.h"
#include "GlimmoraPluginsIntExport.h"

#include <vector>

class QAction;

namespace Orvane::Glimmora {

/// The editor window's menu side: panels hand it their actions by kind.
class GLIMMORAPLUGINSINT_EXPORT IAppMenuProvider
{
public:
    IAppMenuProvider();
    IAppMenuProvider(const IAppMenuProvider& other);
    IAppMenuProvider& operator=(const IAppMenuProvider& other);

    virtual QAction* GetAction(MenuActionType type) const = 0;
    virtual std::vector<QAction*> GetActions(MenuActionType type) const = 0;
    virtual void AddAction(MenuActionType type, QAction* action) = 0;
    virtual ~IAppMenuProvider();
};

} // namespace Orvane::Glimmora
