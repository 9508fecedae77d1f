#pragma once

#include "ParamCore/SettingsResizer.h"

#include <string>

namespace Orvane::Proc {

/// The resizer effect's class id, under which it is created with a
/// SettingsResizer.
struct IResize
{
    inline static const std::string& CLASS_ID = SettingsResizer::CLASS_ID;

    IResize() = delete;
};

} // namespace Orvane::Proc
