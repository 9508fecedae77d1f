#include "Applications/PhotoCore/tests/ScriptedEffectFactory.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/Settings.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IDataVideo.h"
#include "XylException/Exception.h"
#include "XylProperty/Property.h"

#include <boost/throw_exception.hpp>

#include <memory>

namespace Orvane::Testing {

namespace {

/// What the three scripted effect kinds share: the parameters, the progress
/// controller and the body.
template <class Interface>
class ScriptedEffect : public Interface
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    ScriptedEffect(ScriptedEffectFactory::Body body, std::string name,
                   std::shared_ptr<ScriptedEffectFactory::Journal> journal)
        : m_body(std::move(body)), m_name(std::move(name)), m_journal(std::move(journal))
    {
    }

    Core::Property GetInfo() const override { return {}; }
    void SetSettings(const Proc::Settings& settings) override { m_settings.reset(settings.Clone()); }
    void Flush() override {}
    void Reset() override {}
    Core::Property GetStatistic() const override { return {}; }
    const Proc::Settings& GetSettingsBase() const override { return *m_settings; }
    bool IsGpuEffect() const override { return false; }
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&) override {}
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override
    {
        m_journal->progress.push_back(controller);
        Interface::SetProgressController(controller);
    }

protected:
    ~ScriptedEffect() override = default;

    void Run(ScriptedEffectFactory::Frames& frames)
    {
        m_journal->runs.push_back(m_name);
        m_body(frames, *m_settings);
    }

private:
    RefCountImpl m_refCount;
    ScriptedEffectFactory::Body m_body;
    std::string m_name;
    std::shared_ptr<ScriptedEffectFactory::Journal> m_journal;
    std::unique_ptr<Proc::Settings> m_settings;
};

class ScriptedOneInput final : public ScriptedEffect<Proc::IOneInputEffectVideo>
{
public:
    using ScriptedEffect::ScriptedEffect;
    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        ScriptedEffectFactory::Frames frames{frame};
        Run(frames);
        frame = frames[0];
    }
};

class ScriptedTwoInput final : public ScriptedEffect<Proc::ITwoInputEffectVideo>
{
public:
    using ScriptedEffect::ScriptedEffect;
    void Process(boost::intrusive_ptr<Proc::IDataVideo>& first,
                 const boost::intrusive_ptr<const Proc::IDataVideo>& second) override
    {
        ScriptedEffectFactory::Frames frames{first, const_cast<Proc::IDataVideo*>(second.get())};
        Run(frames);
        first = frames[0];
    }
};

class ScriptedVarInput final : public ScriptedEffect<Proc::IVarInputEffectVideo>
{
public:
    using ScriptedEffect::ScriptedEffect;
    boost::intrusive_ptr<Proc::IDataVideo> Process(ScriptedEffectFactory::Frames& frames) override
    {
        ScriptedEffectFactory::Frames copy = frames;
        Run(copy);
        return copy[0];
    }
};

} // namespace

ScriptedEffectFactory::~ScriptedEffectFactory() = default;

void ScriptedEffectFactory::Script(const std::string& classId, Kind kind, Implementations implementations)
{
    m_scripts[{kind, classId}] = std::move(implementations);
}

const ScriptedEffectFactory::Implementations* ScriptedEffectFactory::Find(Kind kind, const std::string& classId) const
{
    const auto it = m_scripts.find({kind, classId});
    return it == m_scripts.end() ? nullptr : &it->second;
}

const ScriptedEffectFactory::Body& ScriptedEffectFactory::FindBody(Kind kind, const std::string& classId,
                                                                   const std::string& implName) const
{
    const Implementations& implementations = *Find(kind, classId);
    for (const auto& implementation : implementations)
        if (implName == Proc::ImplNames::DEFAULT || implementation.first == implName) {
            m_journal->created.push_back(classId + "/" + implementation.first);
            return implementation.second;
        }
    boost::throw_exception(Proc::EffectException() << TagDescription("Cannot find effect with class id: " + classId));
}

std::vector<std::string> ScriptedEffectFactory::Names(Kind kind, const std::string& classId) const
{
    std::vector<std::string> names;
    if (const Implementations* implementations = Find(kind, classId))
        for (const auto& implementation : *implementations)
            names.push_back(implementation.first);
    return names;
}

boost::intrusive_ptr<Proc::IOneInputEffectVideo>
ScriptedEffectFactory::CreateOneInputEffect(const std::string& classId, const std::string& implName,
                                            const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    if (!Find(ONE, classId))
        return ForwardingEffectFactory::CreateOneInputEffect(classId, implName, tracker);
    return new ScriptedOneInput(FindBody(ONE, classId, implName), classId + "/" + implName, m_journal);
}

boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
ScriptedEffectFactory::CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                                            const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    if (!Find(TWO, classId))
        return ForwardingEffectFactory::CreateTwoInputEffect(classId, implName, tracker);
    return new ScriptedTwoInput(FindBody(TWO, classId, implName), classId + "/" + implName, m_journal);
}

boost::intrusive_ptr<Proc::IVarInputEffectVideo>
ScriptedEffectFactory::CreateVarInputEffect(const std::string& classId, const std::string& implName,
                                            const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    if (!Find(VAR, classId))
        return ForwardingEffectFactory::CreateVarInputEffect(classId, implName, tracker);
    return new ScriptedVarInput(FindBody(VAR, classId, implName), classId + "/" + implName, m_journal);
}

std::vector<std::string> ScriptedEffectFactory::GetOneInputImplementations(const std::string& classId) const
{
    return Find(ONE, classId) ? Names(ONE, classId) : ForwardingEffectFactory::GetOneInputImplementations(classId);
}

std::vector<std::string> ScriptedEffectFactory::GetTwoInputImplementations(const std::string& classId) const
{
    return Find(TWO, classId) ? Names(TWO, classId) : ForwardingEffectFactory::GetTwoInputImplementations(classId);
}

std::vector<std::string> ScriptedEffectFactory::GetVarInputImplementations(const std::string& classId) const
{
    return Find(VAR, classId) ? Names(VAR, classId) : ForwardingEffectFactory::GetVarInputImplementations(classId);
}

} // namespace Orvane::Testing
