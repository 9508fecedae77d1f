#pragma once

#include "ProcBridge/IEffectFactory.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::Testing {

/// An effect factory that hands every request to another; a test derives from
/// it and overrides only the requests it watches or changes.
/// @code
/// class Counting : public Testing::ForwardingEffectFactory
/// {
///     using ForwardingEffectFactory::ForwardingEffectFactory;
///     boost::intrusive_ptr<Proc::IOneInputEffectVideo> CreateOneInputEffect(...) const override
///     {
///         ++count;
///         return ForwardingEffectFactory::CreateOneInputEffect(classId, implName, tracker);
///     }
/// };
/// factories.SetEffectFactory(new Counting(factories.GetFrameworkEffectFactory()));
/// @endcode
class ForwardingEffectFactory : public Proc::IEffectFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ForwardingEffectFactory(boost::intrusive_ptr<Proc::IEffectFactory> wrapped);

    boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<Proc::IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const override;
    std::vector<std::string> GetOneInputImplementations(const std::string& classId) const override;
    std::vector<std::string> GetTwoInputImplementations(const std::string& classId) const override;
    std::vector<std::string> GetVarInputImplementations(const std::string& classId) const override;

protected:
    ~ForwardingEffectFactory() override;

    const boost::intrusive_ptr<Proc::IEffectFactory>& GetWrapped() const { return m_wrapped; }

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<Proc::IEffectFactory> m_wrapped;
};

} // namespace Orvane::Testing
