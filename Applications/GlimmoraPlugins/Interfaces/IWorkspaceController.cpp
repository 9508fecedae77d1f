#include "Applications/GlimmoraPlugins/Interfaces/IWorkspaceController.h"

namespace Orvane::Glimmora {

IWorkspaceController::IWorkspaceController() = default;

IWorkspaceController::~IWorkspaceController() = default;

} // namespace Orvane::Glimmora
