#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <string>

namespace Orvane::Glimmora {

/// A widget that keeps its state in the settings between runs.
class GLIMMORAPLUGINSINT_EXPORT IRestorable
{
protected:
    /// With the widget's class name, the settings key of its stored value.
    static const std::string VALUE;

    virtual ~IRestorable();
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() const = 0;
};

} // namespace Orvane::Glimmora
