#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the selection brush, which paints with the brush of the
/// core; everything it needs is in the base.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelBrush : public virtual SettingsPainter
{
public:
    /// "typePaintSelBrush"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelBrush> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelBrush(const SettingsPainterSelBrush& other);
    SettingsPainterSelBrush& operator=(const SettingsPainterSelBrush& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelBrush();
    ~SettingsPainterSelBrush() override;
};

} // namespace Orvane::PhotoCore
