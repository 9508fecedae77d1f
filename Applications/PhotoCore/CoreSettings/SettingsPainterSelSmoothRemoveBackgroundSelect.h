#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The background removal's smooth selection brush. The creating tool sets
/// the eraser flag; the constructor leaves the default.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelSmoothRemoveBackgroundSelect : public SettingsPainterSelSmooth
{
public:
    /// "typePaintSelSmoothRemoveBackgroundSelect"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelSmoothRemoveBackgroundSelect> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelSmoothRemoveBackgroundSelect(const SettingsPainterSelSmoothRemoveBackgroundSelect& other);
    SettingsPainterSelSmoothRemoveBackgroundSelect&
    operator=(const SettingsPainterSelSmoothRemoveBackgroundSelect& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelSmoothRemoveBackgroundSelect();
    ~SettingsPainterSelSmoothRemoveBackgroundSelect() override;
};

} // namespace Orvane::PhotoCore
