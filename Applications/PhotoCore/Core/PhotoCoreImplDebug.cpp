#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

namespace Orvane::PhotoCore {

void PhotoCoreImpl::ApplyDebugReset(const std::string&)
{
}

void PhotoCoreImpl::DebugNoOpA(const std::string&)
{
}

void PhotoCoreImpl::DebugNoOpB(const std::string&)
{
}

void PhotoCoreImpl::SetDebugValue(int value, const std::string&)
{
    m_debugValue = value;
}

void PhotoCoreImpl::DebugNoOpC(const std::string&)
{
}

void PhotoCoreImpl::DebugNoOpD(const std::string&)
{
}

const int& PhotoCoreImpl::GetDebugValue() const
{
    return m_debugValue;
}

} // namespace Orvane::PhotoCore
