#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the polygon selection; everything it needs is in the base.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelPolygon : public virtual SettingsPainter
{
public:
    /// "typePaintSelPolygon"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelPolygon> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelPolygon(const SettingsPainterSelPolygon& other);
    SettingsPainterSelPolygon& operator=(const SettingsPainterSelPolygon& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelPolygon();
    ~SettingsPainterSelPolygon() override;
};

} // namespace Orvane::PhotoCore
