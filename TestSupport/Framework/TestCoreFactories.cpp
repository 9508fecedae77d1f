#include "TestSupport/Framework/TestCoreFactories.h"

#include "ProcBridge/IEffectFactory.h"

namespace Orvane::Testing {

TestCoreFactories::TestCoreFactories() : m_effectFactory(RegistryCoreFactories::GetEffectFactory())
{
}

TestCoreFactories::~TestCoreFactories() = default;

const boost::intrusive_ptr<Proc::IEffectFactory>& TestCoreFactories::GetFrameworkEffectFactory() const
{
    return RegistryCoreFactories::GetEffectFactory();
}

void TestCoreFactories::SetEffectFactory(const boost::intrusive_ptr<Proc::IEffectFactory>& factory)
{
    m_effectFactory = factory;
}

void TestCoreFactories::SetNeuralFactory(Proc::IDeepNeuralFactory* factory, const ioPath& librariesPath)
{
    m_neuralFactory = factory;
    m_librariesPath = librariesPath;
}

const boost::intrusive_ptr<Proc::IEffectFactory>& TestCoreFactories::GetEffectFactory() const
{
    return m_effectFactory;
}

ioPath TestCoreFactories::GetLibrariesPath() const
{
    return m_librariesPath;
}

Proc::IDeepNeuralFactory* TestCoreFactories::GetNeuralFactory() const
{
    return m_neuralFactory;
}

} // namespace Orvane::Testing
