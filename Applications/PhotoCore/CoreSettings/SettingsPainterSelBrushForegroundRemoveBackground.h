#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The background removal's brush that marks what to keep.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelBrushForegroundRemoveBackground
    : public virtual SettingsPainterSelCommonRemoveBackground
{
public:
    /// "typePaintSelBrushForeground"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelBrushForegroundRemoveBackground> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelBrushForegroundRemoveBackground(const SettingsPainterSelBrushForegroundRemoveBackground& other);
    SettingsPainterSelBrushForegroundRemoveBackground&
    operator=(const SettingsPainterSelBrushForegroundRemoveBackground& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelBrushForegroundRemoveBackground();
    ~SettingsPainterSelBrushForegroundRemoveBackground() override;
};

} // namespace Orvane::PhotoCore
