#include "Proc/Effects/EffectsNN/tests/RecordingEffectFactory.h"

#include "ProcBridge/IDataVideo.h"
#include "XylProperty/Property.h"

namespace Orvane::Testing {

namespace {

/// Forwards everything to the effect it wraps and journals each Process.
class RecordingEffect : public Proc::IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    RecordingEffect(boost::intrusive_ptr<Proc::IOneInputEffectVideo> inner, std::string classId,
                    std::shared_ptr<RecordingEffectFactory::Journal> journal)
        : m_inner(std::move(inner)), m_classId(std::move(classId)), m_journal(std::move(journal))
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
        RecordingEffectFactory::Run run;
        run.classId = m_classId;
        run.input = frame->GetFrameInfo();
        run.inputFormat = frame->GetPixFmt();
        m_inner->Process(frame);
        run.output = frame->GetFrameInfo();
        run.outputFormat = frame->GetPixFmt();
        m_journal->runs.push_back(run);
    }

    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format) override
    {
        m_inner->ProcessFormat(format);
    }

protected:
    ~RecordingEffect() override = default;

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_inner;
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
