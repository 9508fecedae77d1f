#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"

#include "Applications/PhotoCore/Interfaces/Details/ClassIdRegistry.h"
#include "Applications/PhotoCore/Interfaces/Details/PainterSettingsRegistry.h"

namespace Orvane::PhotoCore {

ISettingsPainter::ISettingsPainter() = default;
ISettingsPainter::ISettingsPainter(const ISettingsPainter& other) = default;
ISettingsPainter& ISettingsPainter::operator=(const ISettingsPainter& other) = default;
ISettingsPainter::~ISettingsPainter() = default;

boost::intrusive_ptr<ISettingsPainter> ISettingsPainter::CreatePainterSettings(const std::string& classId)
{
    return CreateRegistered(GetPainterSettingsRegistry(), classId, "Painter");
}

} // namespace Orvane::PhotoCore
