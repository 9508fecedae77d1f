#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushRefineRemoveBackground.h"

namespace Orvane::PhotoCore {

SettingsPainterSelBrushRefineRemoveBackground::SettingsPainterSelBrushRefineRemoveBackground() = default;
SettingsPainterSelBrushRefineRemoveBackground::SettingsPainterSelBrushRefineRemoveBackground(
    const SettingsPainterSelBrushRefineRemoveBackground& other) = default;
SettingsPainterSelBrushRefineRemoveBackground& SettingsPainterSelBrushRefineRemoveBackground::operator=(
    const SettingsPainterSelBrushRefineRemoveBackground& other) = default;
SettingsPainterSelBrushRefineRemoveBackground::~SettingsPainterSelBrushRefineRemoveBackground() = default;

boost::intrusive_ptr<SettingsPainterSelBrushRefineRemoveBackground>
SettingsPainterSelBrushRefineRemoveBackground::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelBrushRefineRemoveBackground>(
        new SettingsPainterSelBrushRefineRemoveBackground());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelBrushRefineRemoveBackground::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelBrushRefineRemoveBackground::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelBrushRefineRemoveBackground(*this));
}

const std::string& SettingsPainterSelBrushRefineRemoveBackground::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
