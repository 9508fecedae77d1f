#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectsPackage.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the painter that brushes a package working on the image
/// and a second input.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEffectsPackageTwoInput : public virtual SettingsPainterEffectsPackage
{
public:
    /// "typePaintEffectsPackageTwoInput"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterEffectsPackageTwoInput> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterEffectsPackageTwoInput(const SettingsPainterEffectsPackageTwoInput& other);
    SettingsPainterEffectsPackageTwoInput& operator=(const SettingsPainterEffectsPackageTwoInput& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterEffectsPackageTwoInput();
    ~SettingsPainterEffectsPackageTwoInput() override;
};

} // namespace Orvane::PhotoCore
