#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Interfaces/Details/PainterSettingsRegistry.h"

namespace Orvane::PhotoCore {

ISettingsPainter::ISettingsPainter() = default;
ISettingsPainter::ISettingsPainter(const ISettingsPainter& other) = default;
ISettingsPainter& ISettingsPainter::operator=(const ISettingsPainter& other) = default;
ISettingsPainter::~ISettingsPainter() = default;

boost::intrusive_ptr<ISettingsPainter> ISettingsPainter::CreatePainterSettings(const std::string& classId)
{
    const PainterSettingsRegistry& registry = GetPainterSettingsRegistry();
    const auto it = registry.find(classId);
    if (it == registry.end())
        boost::throw_exception(PhotoCoreException() << TagDescription("Unknown Painter Setting type (" + classId + ")!")
                                                    << TagCallStack(GetCallStack()),
                               BOOST_CURRENT_LOCATION);
    return it->second();
}

} // namespace Orvane::PhotoCore
