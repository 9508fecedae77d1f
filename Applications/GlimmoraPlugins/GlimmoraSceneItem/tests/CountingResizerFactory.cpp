#include "CountingResizerFactory.h"

#include "ParamCore/SettingsResizer.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "XylProperty/Property.h"

#include <stdexcept>

namespace Orvane::Glimmora::GlimmoraSceneItem::Testing {

namespace {

class CountingResizer : public Proc::IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    CountingResizer(boost::intrusive_ptr<Proc::IOneInputEffectVideo> inner,
                    std::shared_ptr<CountingResizerFactories::Counter> counter)
        : m_inner(std::move(inner)), m_counter(std::move(counter))
    {
    }

    Core::Property GetInfo() const override { return m_inner->GetInfo(); }
    void SetSettings(const Proc::Settings& settings) override { m_inner->SetSettings(settings); }
    void Flush() override { m_inner->Flush(); }
    void Reset() override { m_inner->Reset(); }
    Core::Property GetStatistic() const override { return m_inner->GetStatistic(); }
    const Proc::Settings& GetSettingsBase() const override { return m_inner->GetSettingsBase(); }
    bool IsGpuEffect() const override { return m_inner->IsGpuEffect(); }
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        m_inner->SetProgressController(controller);
    }
    const boost::intrusive_ptr<Core::IProgressController>& GetProgress() const override
    {
        return static_cast<const Proc::IOneInputEffectVideo&>(*m_inner).GetProgress();
    }
    boost::intrusive_ptr<Core::IProgressController>& GetProgress() override { return m_inner->GetProgress(); }
    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        ++m_counter->runs;
        if (m_counter->fail)
            throw std::runtime_error("resizer failed");
        m_inner->Process(frame);
    }
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override
    {
        m_inner->ProcessFormat(format);
    }

protected:
    ~CountingResizer() override = default;

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_inner;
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
