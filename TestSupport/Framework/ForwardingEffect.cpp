#include "TestSupport/Framework/ForwardingEffect.h"

#include "XylProperty/Property.h"

namespace Orvane::Testing {

ForwardingEffect::ForwardingEffect(boost::intrusive_ptr<Proc::IOneInputEffectVideo> inner) : m_inner(std::move(inner))
{
}

ForwardingEffect::~ForwardingEffect() = default;

Core::Property ForwardingEffect::GetInfo() const
{
    return m_inner->GetInfo();
}

void ForwardingEffect::SetSettings(const Proc::Settings& settings)
{
    m_inner->SetSettings(settings);
}

void ForwardingEffect::Flush()
{
    m_inner->Flush();
}

void ForwardingEffect::Reset()
{
    m_inner->Reset();
}

Core::Property ForwardingEffect::GetStatistic() const
{
    return m_inner->GetStatistic();
}

const Proc::Settings& ForwardingEffect::GetSettingsBase() const
{
    return m_inner->GetSettingsBase();
}

bool ForwardingEffect::IsGpuEffect() const
{
    return m_inner->IsGpuEffect();
}

void ForwardingEffect::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    m_inner->SetProgressController(controller);
}

const boost::intrusive_ptr<Core::IProgressController>& ForwardingEffect::GetProgress() const
{
    return static_cast<const Proc::IOneInputEffectVideo&>(*m_inner).GetProgress();
}

boost::intrusive_ptr<Core::IProgressController>& ForwardingEffect::GetProgress()
{
    return m_inner->GetProgress();
}

void ForwardingEffect::Process(boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    m_inner->Process(frame);
}

void ForwardingEffect::ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>& format)
{
    m_inner->ProcessFormat(format);
}

} // namespace Orvane::Testing
