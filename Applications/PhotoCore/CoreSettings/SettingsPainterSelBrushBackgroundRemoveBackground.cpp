#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushBackgroundRemoveBackground.h"

namespace Orvane::PhotoCore {

SettingsPainterSelBrushBackgroundRemoveBackground::SettingsPainterSelBrushBackgroundRemoveBackground() = default;
SettingsPainterSelBrushBackgroundRemoveBackground::SettingsPainterSelBrushBackgroundRemoveBackground(
    const SettingsPainterSelBrushBackgroundRemoveBackground& other) = default;
SettingsPainterSelBrushBackgroundRemoveBackground& SettingsPainterSelBrushBackgroundRemoveBackground::operator=(
    const SettingsPainterSelBrushBackgroundRemoveBackground& other) = default;
SettingsPainterSelBrushBackgroundRemoveBackground::~SettingsPainterSelBrushBackgroundRemoveBackground() = default;

boost::intrusive_ptr<SettingsPainterSelBrushBackgroundRemoveBackground>
SettingsPainterSelBrushBackgroundRemoveBackground::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelBrushBackgroundRemoveBackground>(
        new SettingsPainterSelBrushBackgroundRemoveBackground());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelBrushBackgroundRemoveBackground::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelBrushBackgroundRemoveBackground::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelBrushBackgroundRemoveBackground(*this));
}

const std::string& SettingsPainterSelBrushBackgroundRemoveBackground::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
