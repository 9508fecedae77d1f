#include "Proc/Parsers/RawTestImages/RecordingRegistrator.h"

#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IParserCreator.h"

namespace Orvane::Testing {

RecordingRegistrator::RecordingRegistrator() = default;

RecordingRegistrator::~RecordingRegistrator() = default;

void RecordingRegistrator::RegisterCreator(const boost::intrusive_ptr<Proc::IImplInfo>& creator)
{
    Call call;
    call.operation = "RegisterCreator";
    call.creator = creator;
    calls.push_back(call);
}

bool RecordingRegistrator::IsRegistered(const std::string& id, const std::string& implName) const
{
    for (const Call& call : calls)
        if (call.creator && call.creator->GetId() == id && call.creator->GetImplName() == implName)
            return true;
    return false;
}

std::vector<std::string> RecordingRegistrator::GetDecoderImplementations(const std::string& codecId) const
{
    std::vector<std::string> names;
    for (const Call& call : calls)
        if (dynamic_cast<const Proc::IDecoderCreator*>(call.creator.get()) && call.creator->GetId() == codecId)
            names.push_back(call.creator->GetImplName());
    return names;
}

std::vector<std::string> RecordingRegistrator::GetParserImplementations(const std::string& formatId) const
{
    std::vector<std::string> names;
    for (const Call& call : calls)
        if (dynamic_cast<const Proc::IParserCreator*>(call.creator.get()) && call.creator->GetId() == formatId)
            names.push_back(call.creator->GetImplName());
    return names;
}

void RecordingRegistrator::SetPreference(const std::string& implName, int rank, const std::string& codecId)
{
    Call call;
    call.operation = "SetPreference";
    call.implName = implName;
    call.rank = rank;
    call.codecId = codecId;
    calls.push_back(call);
}

} // namespace Orvane::Testing
