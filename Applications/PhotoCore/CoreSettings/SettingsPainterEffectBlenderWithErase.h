#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterEffectBlenderBase.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the painter that erases the result of its effects from
/// the image under the brush.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterEffectBlenderWithErase : public virtual SettingsPainterEffectBlenderBase
{
public:
    /// "typePaintEffectBlenderWithErase"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterEffectBlenderWithErase> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterEffectBlenderWithErase(const SettingsPainterEffectBlenderWithErase& other);
    SettingsPainterEffectBlenderWithErase& operator=(const SettingsPainterEffectBlenderWithErase& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterEffectBlenderWithErase();
    ~SettingsPainterEffectBlenderWithErase() override;
};

} // namespace Orvane::PhotoCore
