#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygon.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The background removal's erasing polygon: a polygon selection that
/// carries the colour, eraser flag and blender record of a smooth one.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelPolygonRemoveBackgroundErase : public SettingsPainterSelPolygon,
                                                                                public virtual SettingsPainterSelSmooth
{
public:
    /// "typePaintSelPolygonRemoveBackgroundErase"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelPolygonRemoveBackgroundErase> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelPolygonRemoveBackgroundErase(const SettingsPainterSelPolygonRemoveBackgroundErase& other);
    SettingsPainterSelPolygonRemoveBackgroundErase&
    operator=(const SettingsPainterSelPolygonRemoveBackgroundErase& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelPolygonRemoveBackgroundErase();
    ~SettingsPainterSelPolygonRemoveBackgroundErase() override;
};

} // namespace Orvane::PhotoCore
