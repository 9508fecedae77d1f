#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderBase.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the painter that brushes the result of its effects into
/// the image.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEffectBlenderWithBrush : public virtual SettingsPainterEffectBlenderBase
{
public:
    /// "typePaintEffectBlenderWithBrush"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterEffectBlenderWithBrush> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterEffectBlenderWithBrush(const SettingsPainterEffectBlenderWithBrush& other);
    SettingsPainterEffectBlenderWithBrush& operator=(const SettingsPainterEffectBlenderWithBrush& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterEffectBlenderWithBrush();
    ~SettingsPainterEffectBlenderWithBrush() override;
};

} // namespace Orvane::PhotoCore
