#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelPolygon.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelSmooth.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The background removal's polygon selection: a polygon selection that
/// carries the colour, eraser flag and blender record of a smooth one.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelPolygonRemoveBackgroundSelect : public SettingsPainterSelPolygon,
                                                                                 public virtual SettingsPainterSelSmooth
{
public:
    /// "typePaintSelPolygonRemoveBackgroundSelect"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelPolygonRemoveBackgroundSelect> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelPolygonRemoveBackgroundSelect(const SettingsPainterSelPolygonRemoveBackgroundSelect& other);
    SettingsPainterSelPolygonRemoveBackgroundSelect&
    operator=(const SettingsPainterSelPolygonRemoveBackgroundSelect& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelPolygonRemoveBackgroundSelect();
    ~SettingsPainterSelPolygonRemoveBackgroundSelect() override;
};

} // namespace Orvane::PhotoCore
