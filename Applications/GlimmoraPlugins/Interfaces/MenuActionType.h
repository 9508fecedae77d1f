#pragma once

#include <cstdint>

namespace Orvane::Glimmora {

/// Kinds of the editor's menu actions, as flags: the editor window collects
/// the actions its panels hand it by kind and places them in its menus.
enum MenuActionType : int32_t
{
    Paste = 1,
    Copy = 2,
    Cut = 4,
    Delete = 8,
    Undo = 16,
    Redo = 32,
};

} // namespace Orvane::Glimmora
