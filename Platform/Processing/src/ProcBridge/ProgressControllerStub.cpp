#include "ProcBridge/ProgressControllerStub.h"

namespace Orvane::Core {

ProgressControllerStub::ProgressControllerStub() = default;

ProgressControllerStub::~ProgressControllerStub() = default;

void ProgressControllerStub::Notify(NotifyEvent)
{
}

void ProgressControllerStub::SetMaximum(int64_t)
{
}

void ProgressControllerStub::SetProgress(int64_t)
{
}

void ProgressControllerStub::IncProgress(int64_t)
{
}

bool ProgressControllerStub::CheckForStop()
{
    return false;
}

boost::intrusive_ptr<IProgressController> ProgressControllerStub::Create()
{
    return boost::intrusive_ptr<IProgressController>(new ProgressControllerStub());
}

} // namespace Orvane::Core
