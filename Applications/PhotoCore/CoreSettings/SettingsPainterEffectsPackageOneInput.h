#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackage.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the painter that brushes a package working on the image
/// alone.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEffectsPackageOneInput : public virtual SettingsPainterEffectsPackage
{
public:
    /// "typePaintEffectsPackage"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterEffectsPackageOneInput> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterEffectsPackageOneInput(const SettingsPainterEffectsPackageOneInput& other);
    SettingsPainterEffectsPackageOneInput& operator=(const SettingsPainterEffectsPackageOneInput& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterEffectsPackageOneInput();
    ~SettingsPainterEffectsPackageOneInput() override;
};

} // namespace Orvane::PhotoCore
