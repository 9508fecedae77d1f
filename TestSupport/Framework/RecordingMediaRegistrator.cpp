#include "TestSupport/Framework/RecordingMediaRegistrator.h"

#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IParserCreator.h"

namespace Orvane::Testing {

RecordingMediaRegistrator::RecordingMediaRegistrator() = default;

RecordingMediaRegistrator::~RecordingMediaRegistrator() = default;

void RecordingMediaRegistrator::RegisterCreator(const boost::intrusive_ptr<Proc::IImplInfo>& creator)
{
    Call call;
    call.operation = "RegisterCreator";
    call.creator = creator;
    calls.push_back(call);
}

bool RecordingMediaRegistrator::IsRegistered(const std::string& id, const std::string& implName) const
{
    for (const Call& call : calls)
        if (call.creator && call.creator->GetId() == id && call.creator->GetImplName() == implName)
            return true;
    return false;
}

std::vector<std::string> RecordingMediaRegistrator::GetDecoderImplementations(const std::string& codecId) const
{
    std::vector<std::string> names;
    for (const Call& call : calls)
        if (dynamic_cast<const Proc::IDecoderCreator*>(call.creator.get()) && call.creator->GetId() == codecId)
            names.push_back(call.creator->GetImplName());
    return names;
}

std::vector<std::string> RecordingMediaRegistrator::GetParserImplementations(const std::string& formatId) const
{
    std::vector<std::string> names;
    for (const Call& call : calls)
        if (dynamic_cast<const Proc::IParserCreator*>(call.creator.get()) && call.creator->GetId() == formatId)
            names.push_back(call.creator->GetImplName());
    return names;
}

void RecordingMediaRegistrator::SetPreference(const std::string& implName, int rank, const std::string& codecId)
{
    Call call;
    call.operation = "SetPreference";
    call.implName = implName;
    call.rank = rank;
    call.codecId = codecId;
    calls.push_back(call);
}

} // namespace Orvane::Testing
