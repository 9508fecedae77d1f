#include "Proc/Neural/Resource.h"

#include "XylAppLocations/AppLocations.h"
#include "XylFilesystem/ioPath.h"

namespace Orvane::Proc::Neural {

std::string Resource::GetName(const std::string& name)
{
    const ioPath folder = Core::AppLocations::GetLocations().GetApplicationFolder();
    return (folder / ioPath(name + ".json")).utf8string();
}

} // namespace Orvane::Proc::Neural
