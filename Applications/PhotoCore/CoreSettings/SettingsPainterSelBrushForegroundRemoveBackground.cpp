#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushForegroundRemoveBackground.h"

namespace Orvane::PhotoCore {

SettingsPainterSelBrushForegroundRemoveBackground::SettingsPainterSelBrushForegroundRemoveBackground() = default;
SettingsPainterSelBrushForegroundRemoveBackground::SettingsPainterSelBrushForegroundRemoveBackground(
    const SettingsPainterSelBrushForegroundRemoveBackground& other) = default;
SettingsPainterSelBrushForegroundRemoveBackground& SettingsPainterSelBrushForegroundRemoveBackground::operator=(
    const SettingsPainterSelBrushForegroundRemoveBackground& other) = default;
SettingsPainterSelBrushForegroundRemoveBackground::~SettingsPainterSelBrushForegroundRemoveBackground() = default;

boost::intrusive_ptr<SettingsPainterSelBrushForegroundRemoveBackground>
SettingsPainterSelBrushForegroundRemoveBackground::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelBrushForegroundRemoveBackground>(
        new SettingsPainterSelBrushForegroundRemoveBackground());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelBrushForegroundRemoveBackground::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelBrushForegroundRemoveBackground::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelBrushForegroundRemoveBackground(*this));
}

const std::string& SettingsPainterSelBrushForegroundRemoveBackground::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
