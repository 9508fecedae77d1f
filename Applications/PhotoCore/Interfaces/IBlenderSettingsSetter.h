#pragma once

#include "Applications/PhotoCore/Interfaces/IBlenderSettingsProvider.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Blender {

/// Read and write access to the blender record of painter settings that carry
/// one; such settings answer themselves from
/// ISettingsPainter::GetBlenderSettingsSetter.
class GLIMMORAPHOTOCORE_EXPORT IBlenderSettingsSetter : public virtual IBlenderSettingsProvider
{
public:
    IBlenderSettingsSetter() = default;
    IBlenderSettingsSetter(const IBlenderSettingsSetter&) = default;
    IBlenderSettingsSetter& operator=(const IBlenderSettingsSetter&) = default;
    ~IBlenderSettingsSetter() override;

    /// Copies all six values of the record.
    virtual void SetBlenderInitializer(const IBlender::Initializer& initializer) = 0;
};

} // namespace Orvane::PhotoCore::Blender
