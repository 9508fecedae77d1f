#include "Proc/Effects/EffectsPhoto/GridGraph/ProgressController.h"

#include <cmath>

namespace Orvane::Proc::GridGraph {

ProgressController::ProgressController(const boost::intrusive_ptr<Core::IProgressController>& outer, double scale)
    : m_outer(outer), m_scale(scale)
{
}

ProgressController::~ProgressController() = default;

void ProgressController::Notify(NotifyEvent /*event*/)
{
}

void ProgressController::SetMaximum(int64_t maximum)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // No step of nothing: a maximum of 0 keeps the step as it was.
    if (maximum > 0)
        m_step = m_scale / double(maximum);
}

void ProgressController::SetProgress(int64_t /*progress*/)
{
}

void ProgressController::IncProgress(int64_t step)
{
    int64_t whole = 0;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_accumulated += double(step) * m_step;
        if (m_accumulated > 1.0) {
            const double units = std::trunc(m_accumulated);
            m_accumulated -= units;
            whole = static_cast<int64_t>(units);
        }
    }
    if (whole > 0 && m_outer)
        m_outer->IncProgress(whole);
}

bool ProgressController::CheckForStop()
{
    return m_outer && m_outer->CheckForStop();
}

boost::intrusive_ptr<Core::IProgressController>
MakeProgressController(const boost::intrusive_ptr<Core::IProgressController>& outer, double scale)
{
    return boost::intrusive_ptr<Core::IProgressController>(new ProgressController(outer, scale));
}

} // namespace Orvane::Proc::GridGraph
