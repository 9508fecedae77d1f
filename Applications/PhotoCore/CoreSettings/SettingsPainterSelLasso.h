#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the lasso selection; everything it needs is in the base.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelLasso : public virtual SettingsPainter
{
public:
    /// "typePaintSelLasso"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelLasso> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelLasso(const SettingsPainterSelLasso& other);
    SettingsPainterSelLasso& operator=(const SettingsPainterSelLasso& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelLasso();
    ~SettingsPainterSelLasso() override;
};

} // namespace Orvane::PhotoCore
