#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/EventPublications.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"

#include <exception>
#include <functional>
#include <map>

namespace Orvane::PhotoCore {

using namespace std::placeholders;

void PhotoCoreImpl::InvokeGuarded(const std::function<void(const std::string&)>& call, const std::string& text)
{
    try {
        call(text);
    } catch (...) {
        PublishCoreEventThrow(*this, {std::current_exception(), std::string(), {}});
    }
}

void PhotoCoreImpl::ApplyDebugReset(const std::string& text)
{
    InvokeGuarded(std::bind(&PhotoCoreImpl::DebugResetImpl, this, _1), text);
}

void PhotoCoreImpl::DebugNoOpA(const std::string& text)
{
    InvokeGuarded(std::bind(&PhotoCoreImpl::DebugNothing, this, _1), text);
}

void PhotoCoreImpl::DebugNoOpB(const std::string& text)
{
    InvokeGuarded(std::bind(&PhotoCoreImpl::DebugNothing, this, _1), text);
}

void PhotoCoreImpl::SetDebugValue(int value, const std::string& text)
{
    InvokeGuarded(std::bind(&PhotoCoreImpl::SetDebugValueImpl, this, value, _1), text);
}

void PhotoCoreImpl::DebugNoOpC(const std::string& text)
{
    InvokeGuarded(std::bind(&PhotoCoreImpl::DebugNothing, this, _1), text);
}

void PhotoCoreImpl::DebugNoOpD(const std::string& text)
{
    InvokeGuarded(std::bind(&PhotoCoreImpl::DebugNothing, this, _1), text);
}

const int& PhotoCoreImpl::GetDebugValue() const
{
    return m_debugValue;
}

void PhotoCoreImpl::DebugResetImpl(const std::string&)
{
    UndoEngine().ResetMask(static_cast<uint32_t>(m_debugValue));
}

void PhotoCoreImpl::SetDebugValueImpl(int value, const std::string&)
{
    m_debugValue = value;
}

void PhotoCoreImpl::DebugNothing(const std::string&)
{
}

} // namespace Orvane::PhotoCore
