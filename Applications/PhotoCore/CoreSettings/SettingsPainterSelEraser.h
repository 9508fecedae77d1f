#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The settings of the selection eraser; everything it needs is in the base.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelEraser : public virtual SettingsPainter
{
public:
    /// "typePaintSelEraser"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelEraser> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelEraser(const SettingsPainterSelEraser& other);
    SettingsPainterSelEraser& operator=(const SettingsPainterSelEraser& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelEraser();
    ~SettingsPainterSelEraser() override;
};

} // namespace Orvane::PhotoCore
