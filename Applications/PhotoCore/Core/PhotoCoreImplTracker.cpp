#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

namespace Orvane::PhotoCore {

void PhotoCoreImpl::GetSaveParameters(std::map<std::string, std::string>&)
{
}

std::map<std::string, std::string> PhotoCoreImpl::GetErrorParameters() const
{
    return {};
}

void PhotoCoreImpl::TrackEvent(const std::string&, const std::map<std::string, std::string>&)
{
}

} // namespace Orvane::PhotoCore
