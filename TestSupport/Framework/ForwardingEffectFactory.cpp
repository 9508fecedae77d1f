#include "TestSupport/Framework/ForwardingEffectFactory.h"

#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"

namespace Orvane::Testing {

ForwardingEffectFactory::ForwardingEffectFactory(boost::intrusive_ptr<Proc::IEffectFactory> wrapped)
    : m_wrapped(std::move(wrapped))
{
}

ForwardingEffectFactory::~ForwardingEffectFactory() = default;

boost::intrusive_ptr<Proc::IOneInputEffectVideo>
ForwardingEffectFactory::CreateOneInputEffect(const std::string& classId, const std::string& implName,
                                              const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    return m_wrapped->CreateOneInputEffect(classId, implName, tracker);
}

boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
ForwardingEffectFactory::CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                                              const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    return m_wrapped->CreateTwoInputEffect(classId, implName, tracker);
}

boost::intrusive_ptr<Proc::IVarInputEffectVideo>
ForwardingEffectFactory::CreateVarInputEffect(const std::string& classId, const std::string& implName,
                                              const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    return m_wrapped->CreateVarInputEffect(classId, implName, tracker);
}

std::vector<std::string> ForwardingEffectFactory::GetOneInputImplementations(const std::string& classId) const
{
    return m_wrapped->GetOneInputImplementations(classId);
}

std::vector<std::string> ForwardingEffectFactory::GetTwoInputImplementations(const std::string& classId) const
{
    return m_wrapped->GetTwoInputImplementations(classId);
}

std::vector<std::string> ForwardingEffectFactory::GetVarInputImplementations(const std::string& classId) const
{
    return m_wrapped->GetVarInputImplementations(classId);
}

} // namespace Orvane::Testing
