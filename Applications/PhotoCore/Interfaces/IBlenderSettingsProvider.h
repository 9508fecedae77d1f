#pragma once

#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Blender {

/// Read access to the blender record of painter settings that carry one.
class GLIMMORAPHOTOCORE_EXPORT IBlenderSettingsProvider
{
public:
    IBlenderSettingsProvider() = default;
    IBlenderSettingsProvider(const IBlenderSettingsProvider&) = default;
    IBlenderSettingsProvider& operator=(const IBlenderSettingsProvider&) = default;

    /// This version answers one record shared by the whole process: a frame
    /// blender in the selection blue (31, 132, 204, alpha 120).
    virtual const IBlender::Initializer& GetBlenderInitializer() const;
    virtual ~IBlenderSettingsProvider();
};

} // namespace Orvane::PhotoCore::Blender
