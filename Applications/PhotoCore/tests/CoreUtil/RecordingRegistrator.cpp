#include "Applications/PhotoCore/tests/CoreUtil/RecordingRegistrator.h"

namespace Orvane::Proc::Testing {

void RecordingRegistrator::RegisterOneInputEffect(const std::string& classId, const std::string& implName,
                                                  OneInputCreator creator)
{
    registrations.push_back({"one", classId, implName, static_cast<bool>(creator)});
}

void RecordingRegistrator::RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                                  TwoInputCreator creator)
{
    registrations.push_back({"two", classId, implName, static_cast<bool>(creator)});
}

void RecordingRegistrator::RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                                  VarInputCreator creator)
{
    registrations.push_back({"var", classId, implName, static_cast<bool>(creator)});
}

} // namespace Orvane::Proc::Testing
