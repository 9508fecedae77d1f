#include "ProcBridge/IImplInfo.h"

namespace Orvane::Proc {

IImplInfo::IImplInfo(const std::string& id, const std::string& implName) : m_id(id), m_implName(implName)
{
}

IImplInfo::~IImplInfo() = default;

} // namespace Orvane::Proc
