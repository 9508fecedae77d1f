#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The background removal's smooth erasing brush. The creating tool sets
/// the eraser flag; the constructor leaves the default.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelSmoothRemoveBackgroundErase : public SettingsPainterSelSmooth
{
public:
    /// "typePaintSelSmoothRemoveBackgroundErase"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelSmoothRemoveBackgroundErase> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelSmoothRemoveBackgroundErase(const SettingsPainterSelSmoothRemoveBackgroundErase& other);
    SettingsPainterSelSmoothRemoveBackgroundErase&
    operator=(const SettingsPainterSelSmoothRemoveBackgroundErase& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelSmoothRemoveBackgroundErase();
    ~SettingsPainterSelSmoothRemoveBackgroundErase() override;
};

} // namespace Orvane::PhotoCore
