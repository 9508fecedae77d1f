#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceWindowUser.h"

namespace Orvane::Glimmora {

IWorkspaceWindowUser::IWorkspaceWindowUser() = default;

IWorkspaceWindowUser::IWorkspaceWindowUser(const IWorkspaceWindowUser& other) = default;

IWorkspaceWindowUser& IWorkspaceWindowUser::operator=(const IWorkspaceWindowUser& other) = default;

IWorkspaceWindowUser::~IWorkspaceWindowUser() = default;

} // namespace Orvane::Glimmora
