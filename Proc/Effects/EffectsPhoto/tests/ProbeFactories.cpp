#include "Proc/Effects/EffectsPhoto/tests/ProbeFactories.h"

#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "ModuleLoader/ModuleLoader.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/ForwardingEffectFactory.h"
#include "XylProperty/Property.h"

namespace Orvane::Proc::Testing {

namespace {

typedef std::shared_ptr<std::vector<ProbeCall>> CallLog;

void Record(const CallLog& log, const std::string& classId, const IDataVideo& frame)
{
    const Conf::FrameInfo info = frame.GetFrameInfo();
    log->push_back({classId, info.width, info.height, frame.GetPixFmt()});
}

template <class I>
class ProbeBase : public I
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    ProbeBase(const boost::intrusive_ptr<I>& inner, CallLog log, std::string classId)
        : m_inner(inner), m_log(std::move(log)), m_classId(std::move(classId))
    {
    }

    Core::Property GetInfo() const override { return m_inner->GetInfo(); }
    void SetSettings(const Settings& settings) override { m_inner->SetSettings(settings); }
    void Flush() override { m_inner->Flush(); }
    void Reset() override { m_inner->Reset(); }
    Core::Property GetStatistic() const override { return m_inner->GetStatistic(); }
    const Settings& GetSettingsBase() const override { return m_inner->GetSettingsBase(); }
    bool IsGpuEffect() const override { return m_inner->IsGpuEffect(); }
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override
    {
        m_inner->ProcessFormat(format);
    }

protected:
    ~ProbeBase() override = default;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<I> m_inner;
    CallLog m_log;
    std::string m_classId;
};

class ProbeOne final : public ProbeBase<IOneInputEffectVideo>
{
public:
    using ProbeBase<IOneInputEffectVideo>::ProbeBase;

    void Process(boost::intrusive_ptr<IDataVideo>& frame) override
    {
        Record(m_log, m_classId, *frame);
        m_inner->Process(frame);
    }
};

class ProbeTwo final : public ProbeBase<ITwoInputEffectVideo>
{
public:
    using ProbeBase<ITwoInputEffectVideo>::ProbeBase;

    void Process(boost::intrusive_ptr<IDataVideo>& first, const boost::intrusive_ptr<const IDataVideo>& second) override
    {
        Record(m_log, m_classId, *first);
        m_inner->Process(first, second);
    }
};

boost::intrusive_ptr<IOneInputEffectVideo> Wrap(const boost::intrusive_ptr<IOneInputEffectVideo>& effect,
                                                const CallLog& log, const std::string& classId)
{
    return boost::intrusive_ptr<IOneInputEffectVideo>(new ProbeOne(effect, log, classId));
}

boost::intrusive_ptr<ITwoInputEffectVideo> Wrap(const boost::intrusive_ptr<ITwoInputEffectVideo>& effect,
                                                const CallLog& log, const std::string& classId)
{
    return boost::intrusive_ptr<ITwoInputEffectVideo>(new ProbeTwo(effect, log, classId));
}

/// The framework's factory, its effects wrapped.
class ProbeFrameworkFactory final : public Orvane::Testing::ForwardingEffectFactory
{
public:
    ProbeFrameworkFactory(const boost::intrusive_ptr<IEffectFactory>& inner, CallLog log)
        : ForwardingEffectFactory(inner), m_log(std::move(log))
    {
    }

    boost::intrusive_ptr<IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker) const override
    {
        return Wrap(ForwardingEffectFactory::CreateOneInputEffect(classId, implName, tracker), m_log, classId);
    }
    boost::intrusive_ptr<ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker) const override
    {
        return Wrap(ForwardingEffectFactory::CreateTwoInputEffect(classId, implName, tracker), m_log, classId);
    }

private:
    CallLog m_log;
};

/// Hands the module's registrations on with their effects wrapped.
class ProbeRegistrator final : public IPhotoEffectFactoryRegistrator
{
public:
    ProbeRegistrator(IPhotoEffectFactoryRegistrator* target, CallLog log) : m_target(target), m_log(std::move(log)) {}

    void RegisterOneInputEffect(const std::string& classId, const std::string& implName,
                                OneInputCreator creator) override
    {
        CallLog log = m_log;
        m_target->RegisterOneInputEffect(classId, implName, [creator, log, classId](const ICoreFactories* factories) {
            return Wrap(creator(factories), log, classId);
        });
    }
    void RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                TwoInputCreator creator) override
    {
        CallLog log = m_log;
        m_target->RegisterTwoInputEffect(classId, implName, [creator, log, classId](const ICoreFactories* factories) {
            return Wrap(creator(factories), log, classId);
        });
    }
    void RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                VarInputCreator creator) override
    {
        m_target->RegisterVarInputEffect(classId, implName, creator);
    }

private:
    IPhotoEffectFactoryRegistrator* m_target;
    CallLog m_log;
};

} // namespace

ProbeFactories::ProbeFactories(const std::vector<std::string>& modules)
    : m_calls(std::make_shared<std::vector<ProbeCall>>())
{
    Core::ModuleLoader& loader = Core::ModuleLoader::Instance();
    loader.SetPluginsPath(Orvane::Testing::ModuleCoreFactories::GetModuleFolder());
    // The factory loads the whole module list when it is made: with every
    // module switched off it loads none, and the named ones come in wrapped.
    loader.SetDisabled({"EffectsGlimmoraPhoto", "EffectsGlimmoraDlib", "EffectsGlimmoraOpenCV", "EffectsGlimmoraGMIC",
                        "EffectsGlimmoraImageMagick", "EffectsGlimmoraRAW", "EffectsGlimmoraNN",
                        "EffectsGlimmoraStock"});
    m_effectFactory = PhotoEffectFactory::Create(boost::intrusive_ptr<IEffectFactory>(new ProbeFrameworkFactory(
                                                     RegistryCoreFactories::GetEffectFactory(), m_calls)),
                                                 this);
    loader.SetDisabled({});
    IPhotoEffectFactoryRegistrator* target = dynamic_cast<IPhotoEffectFactoryRegistrator*>(m_effectFactory.get());
    m_registrator = std::make_unique<ProbeRegistrator>(target, m_calls);
    PhotoEffectFactory::LoadEffectModules(loader, modules, "Registrator", m_registrator.get());
}

ProbeFactories::~ProbeFactories() = default;

const boost::intrusive_ptr<IEffectFactory>& ProbeFactories::GetEffectFactory() const
{
    return m_effectFactory;
}

void ProbeFactories::Register(const std::string& classId, const std::string& implName,
                              const IPhotoEffectFactoryRegistrator::OneInputCreator& creator)
{
    m_registrator->RegisterOneInputEffect(classId, implName, creator);
}

const std::vector<ProbeCall>& ProbeFactories::Calls() const
{
    return *m_calls;
}

std::vector<ProbeCall> ProbeFactories::Calls(const std::string& classId) const
{
    std::vector<ProbeCall> calls;
    for (const ProbeCall& call : *m_calls) {
        if (call.classId == classId)
            calls.push_back(call);
    }
    return calls;
}

void ProbeFactories::ClearCalls()
{
    m_calls->clear();
}

} // namespace Orvane::Proc::Testing
