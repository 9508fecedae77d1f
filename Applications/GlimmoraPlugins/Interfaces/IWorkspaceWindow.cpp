#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceWindow.h"

namespace Orvane::Glimmora {

IWorkspaceWindow::IWorkspaceWindow() = default;

IWorkspaceWindow::IWorkspaceWindow(const IWorkspaceWindow& other) : IWorkspaceUser(other), IAppMenuProvider(other)
{
}

IWorkspaceWindow& IWorkspaceWindow::operator=(const IWorkspaceWindow& other)
{
    IWorkspaceUser::operator=(other);
    return *this;
}

} // namespace Orvane::Glimmora
