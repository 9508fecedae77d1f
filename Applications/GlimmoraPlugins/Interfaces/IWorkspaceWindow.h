#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IAppMenuProvider.h"
#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceUser.h"
#include "GlimmoraPluginsIntExport.h"

#include <string>
#include <vector>

class QMenu;

namespace Orvane::Glimmora {

/// The editor's window as the rest of the program sees it.
class GLIMMORAPLUGINSINT_EXPORT IWorkspaceWindow : public virtual IWorkspaceUser, public virtual IAppMenuProvider
{
public:
    IWorkspaceWindow();
    IWorkspaceWindow(const IWorkspaceWindow& other);
    IWorkspaceWindow& operator=(const IWorkspaceWindow& other);

    /// Brings the window to the front and lets the user settle unsaved
    /// changes; whether the caller may go on (at once true with no image).
    virtual bool DiscardUnsavedChanges() = 0;
    /// The user receives every new controller.
    virtual void AddWorkspaceUser(IWorkspaceUser* user) = 0;
    /// Adds the copy and paste actions, when there are any.
    virtual void EditMainMenuSetup(QMenu* menu) = 0;
    virtual void EditContextMenuSetup(QMenu* menu) = 0;
    /// The module names of the tool plug-ins that were loaded.
    virtual std::vector<std::string> GetLoadedPlugins() const = 0;
};

} // namespace Orvane::Glimmora
