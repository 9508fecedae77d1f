#include "Applications/PhotoCore/Core/Details/CoreTracker.h"
#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

namespace Orvane::PhotoCore {

void PhotoCoreImpl::GetSaveParameters(std::map<std::string, std::string>& parameters)
{
    Details::CoreTracker::AddSaveParameters(UndoEngine(), parameters);
}

std::map<std::string, std::string> PhotoCoreImpl::GetErrorParameters() const
{
    return Details::CoreTracker::MakeErrorParameters(m_undo.get(), m_filePath.utf8string());
}

void PhotoCoreImpl::TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters)
{
    PublishStatisticEvent(*this, name, parameters, true);
}

} // namespace Orvane::PhotoCore
