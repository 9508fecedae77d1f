#include "ProcBridge/IEffect.h"

#include "ProcBridge/IProgressController.h"

namespace Orvane::Proc {

IEffect::IEffect() = default;

// A copy is a new effect: it starts without the original's controller.
IEffect::IEffect(const IEffect&) : IRefCountable()
{
}

IEffect& IEffect::operator=(const IEffect&)
{
    return *this;
}

IEffect::~IEffect() = default;

void IEffect::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    m_progress = controller;
}

const boost::intrusive_ptr<Core::IProgressController>& IEffect::GetProgress() const
{
    return m_progress;
}

boost::intrusive_ptr<Core::IProgressController>& IEffect::GetProgress()
{
    return m_progress;
}

void IEffect::SetProgress(int64_t progress)
{
    if (m_progress)
        m_progress->SetProgress(progress);
}

} // namespace Orvane::Proc
