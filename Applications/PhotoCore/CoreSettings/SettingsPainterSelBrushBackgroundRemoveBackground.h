#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The background removal's brush that marks what to remove. The
/// segmentation helper gives a fresh one the background-erase tool id before
/// it hands it to a mask.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelBrushBackgroundRemoveBackground
    : public virtual SettingsPainterSelCommonRemoveBackground
{
public:
    /// "typePaintSelBrushBackground"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelBrushBackgroundRemoveBackground> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelBrushBackgroundRemoveBackground(const SettingsPainterSelBrushBackgroundRemoveBackground& other);
    SettingsPainterSelBrushBackgroundRemoveBackground&
    operator=(const SettingsPainterSelBrushBackgroundRemoveBackground& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelBrushBackgroundRemoveBackground();
    ~SettingsPainterSelBrushBackgroundRemoveBackground() override;
};

} // namespace Orvane::PhotoCore
