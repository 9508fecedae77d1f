#pragma once

#include "GlimmoraPluginsIntExport.h"

namespace Orvane::Glimmora {

class IWorkspaceWindow;

/// A widget that needs the editor window.
class GLIMMORAPLUGINSINT_EXPORT IWorkspaceWindowUser
{
public:
    IWorkspaceWindowUser();
    IWorkspaceWindowUser(const IWorkspaceWindowUser& other);
    IWorkspaceWindowUser& operator=(const IWorkspaceWindowUser& other);

    virtual void SetWorkspaceWindow(IWorkspaceWindow* window) = 0;
    virtual ~IWorkspaceWindowUser();
};

} // namespace Orvane::Glimmora
