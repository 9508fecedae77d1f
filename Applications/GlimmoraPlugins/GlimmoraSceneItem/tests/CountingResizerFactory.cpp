#include "CountingResizerFactory.h"

#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Framework/ForwardingEffect.h"

#include <stdexcept>

namespace Orvane::Glimmora::GlimmoraSceneItem::Testing {

namespace {

class CountingResizer : public Orvane::Testing::ForwardingEffect
{
public:
    CountingResizer(boost::intrusive_ptr<Proc::IOneInputEffectVideo> inner,
                    std::shared_ptr<CountingResizerFactories::Counter> counter)
        : ForwardingEffect(std::move(inner)), m_counter(std::move(counter))
    {
    }

    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        ++m_counter->runs;
        if (m_counter->fail)
            throw std::runtime_error("resizer failed");
        ForwardingEffect::Process(frame);
    }

private:
    std::shared_ptr<CountingResizerFactories::Counter> m_counter;
};

class CountingFactory : public Orvane::Testing::ForwardingEffectFactory
{
public:
    CountingFactory(boost::intrusive_ptr<Proc::IEffectFactory> wrapped,
                    std::shared_ptr<CountingResizerFactories::Counter> counter)
        : ForwardingEffectFactory(std::move(wrapped)), m_counter(std::move(counter))
    {
    }

    boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override
    {
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            ForwardingEffectFactory::CreateOneInputEffect(classId, implName, tracker);
        if (classId != Proc::SettingsResizer::CLASS_ID)
            return effect;
        return new CountingResizer(effect, m_counter);
    }

private:
    std::shared_ptr<CountingResizerFactories::Counter> m_counter;
};

} // namespace

CountingResizerFactories::CountingResizerFactories()
    : m_counter(std::make_shared<Counter>()), m_factories(std::make_unique<Orvane::Testing::TestCoreFactories>())
{
    m_factories->SetEffectFactory(new CountingFactory(m_factories->GetFrameworkEffectFactory(), m_counter));
}

const Proc::ICoreFactories* CountingResizerFactories::Get() const
{
    return m_factories.get();
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem::Testing
