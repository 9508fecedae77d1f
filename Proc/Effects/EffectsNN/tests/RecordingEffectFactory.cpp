#include "Proc/Effects/EffectsNN/tests/RecordingEffectFactory.h"

#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Framework/ForwardingEffect.h"
#include "XylProperty/Property.h"

namespace Orvane::Testing {

namespace {

/// Journals each Process of the effect it wraps.
class RecordingEffect : public ForwardingEffect
{
public:
    RecordingEffect(boost::intrusive_ptr<Proc::IOneInputEffectVideo> inner, std::string classId,
                    std::shared_ptr<RecordingEffectFactory::Journal> journal)
        : ForwardingEffect(std::move(inner)), m_classId(std::move(classId)), m_journal(std::move(journal))
    {
    }

    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        RecordingEffectFactory::Run run;
        run.classId = m_classId;
        run.input = frame->GetFrameInfo();
        run.inputFormat = frame->GetPixFmt();
        ForwardingEffect::Process(frame);
        run.output = frame->GetFrameInfo();
        run.outputFormat = frame->GetPixFmt();
        m_journal->runs.push_back(run);
    }

private:
    std::string m_classId;
    std::shared_ptr<RecordingEffectFactory::Journal> m_journal;
};

} // namespace

size_t RecordingEffectFactory::Journal::CreatedCount(const std::string& classId) const
{
    size_t count = 0;
    for (const std::string& created : this->created)
        count += created == classId ? 1 : 0;
    return count;
}

std::vector<RecordingEffectFactory::Run> RecordingEffectFactory::Journal::RunsOf(const std::string& classId) const
{
    std::vector<Run> result;
    for (const Run& run : runs)
        if (run.classId == classId)
            result.push_back(run);
    return result;
}

RecordingEffectFactory::RecordingEffectFactory(boost::intrusive_ptr<Proc::IEffectFactory> wrapped)
    : ForwardingEffectFactory(std::move(wrapped)), m_journal(std::make_shared<Journal>())
{
}

RecordingEffectFactory::~RecordingEffectFactory() = default;

boost::intrusive_ptr<Proc::IOneInputEffectVideo>
RecordingEffectFactory::CreateOneInputEffect(const std::string& classId, const std::string& implName,
                                             const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    m_journal->created.push_back(classId);
    return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(
        new RecordingEffect(GetWrapped()->CreateOneInputEffect(classId, implName, tracker), classId, m_journal));
}

boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
RecordingEffectFactory::CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                                             const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    m_journal->created.push_back(classId);
    return GetWrapped()->CreateTwoInputEffect(classId, implName, tracker);
}

boost::intrusive_ptr<Proc::IVarInputEffectVideo>
RecordingEffectFactory::CreateVarInputEffect(const std::string& classId, const std::string& implName,
                                             const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
{
    m_journal->created.push_back(classId);
    return GetWrapped()->CreateVarInputEffect(classId, implName, tracker);
}

} // namespace Orvane::Testing
