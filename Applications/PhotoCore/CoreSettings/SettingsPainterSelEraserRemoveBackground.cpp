#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelEraserRemoveBackground.h"

namespace Orvane::PhotoCore {

SettingsPainterSelEraserRemoveBackground::SettingsPainterSelEraserRemoveBackground() = default;
SettingsPainterSelEraserRemoveBackground::SettingsPainterSelEraserRemoveBackground(
    const SettingsPainterSelEraserRemoveBackground& other) = default;
SettingsPainterSelEraserRemoveBackground&
SettingsPainterSelEraserRemoveBackground::operator=(const SettingsPainterSelEraserRemoveBackground& other) = default;
SettingsPainterSelEraserRemoveBackground::~SettingsPainterSelEraserRemoveBackground() = default;

boost::intrusive_ptr<SettingsPainterSelEraserRemoveBackground> SettingsPainterSelEraserRemoveBackground::Create()
{
    return boost::intrusive_ptr<SettingsPainterSelEraserRemoveBackground>(
        new SettingsPainterSelEraserRemoveBackground());
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelEraserRemoveBackground::CreateBase()
{
    return Create();
}

boost::intrusive_ptr<ISettingsPainter> SettingsPainterSelEraserRemoveBackground::Clone() const
{
    return boost::intrusive_ptr<ISettingsPainter>(new SettingsPainterSelEraserRemoveBackground(*this));
}

const std::string& SettingsPainterSelEraserRemoveBackground::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
