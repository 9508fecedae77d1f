#pragma once

#include <cstdint>

namespace Orvane::Glimmora {

/// The two workspaces of the main window's stack.
enum WorkspaceType : int32_t
{
    WorkspaceOrganiser = 0,
    WorkspaceEditor = 1,
};

} // namespace Orvane::Glimmora
