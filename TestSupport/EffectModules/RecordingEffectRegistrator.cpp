#include "TestSupport/EffectModules/RecordingEffectRegistrator.h"

namespace Orvane::Testing {

void RecordingEffectRegistrator::RegisterOneInputEffect(const std::string& classId, const std::string& implName,
                                                        OneInputCreator creator)
{
    registrations.push_back({"one", classId, implName, static_cast<bool>(creator)});
}

void RecordingEffectRegistrator::RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                                        TwoInputCreator creator)
{
    registrations.push_back({"two", classId, implName, static_cast<bool>(creator)});
}

void RecordingEffectRegistrator::RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                                        VarInputCreator creator)
{
    registrations.push_back({"var", classId, implName, static_cast<bool>(creator)});
}

} // namespace Orvane::Testing
