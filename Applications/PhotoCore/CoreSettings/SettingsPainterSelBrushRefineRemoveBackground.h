#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelCommonRemoveBackground.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The background removal's brush that refines the edge of the cut-out.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelBrushRefineRemoveBackground
    : public virtual SettingsPainterSelCommonRemoveBackground
{
public:
    /// "typePaintSelBrushRefine"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelBrushRefineRemoveBackground> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelBrushRefineRemoveBackground(const SettingsPainterSelBrushRefineRemoveBackground& other);
    SettingsPainterSelBrushRefineRemoveBackground&
    operator=(const SettingsPainterSelBrushRefineRemoveBackground& other);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelBrushRefineRemoveBackground();
    ~SettingsPainterSelBrushRefineRemoveBackground() override;
};

} // namespace Orvane::PhotoCore
