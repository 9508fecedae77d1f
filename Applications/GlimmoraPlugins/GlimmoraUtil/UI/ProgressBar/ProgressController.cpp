#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/ProgressController.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/IProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Orvane::Glimmora {

void ProgressController::ForwarderDeleter::operator()(Util::FunctorExecutionForwarder* forwarder) const
{
    // The last reference may be released on a worker: the deletion is handed
    // to the GUI thread, where no queued call can be running meanwhile.
    forwarder->deleteLater();
}

ProgressController::ProgressController(IProgressBar* bar)
    : m_forwarder(new Util::FunctorExecutionForwarder), m_link(std::make_shared<BarLink>())
{
    m_link->bar = bar;
}

ProgressController::~ProgressController() = default;

void ProgressController::Notify(NotifyEvent event)
{
    m_stop.exchange(false);
    NotifyObservers(false);
    m_progress = 0;
    if (event == NOTIFY_START) {
        CheckForExec(ShowFlagStarted);
        return;
    }
    Forward([event](IProgressBar& bar, const BarLink&) { bar.OnFinished(event); });
    // The maximum bit stays: a maximum set between two operations counts for
    // the next one.
    m_showFlags &= ~ShowFlagStarted;
}

void ProgressController::SetMaximum(int64_t maximum)
{
    m_maximum = maximum;
    const bool infinite = maximum == 0;
    Forward([infinite](IProgressBar& bar, const BarLink&) { bar.SetInfiniteProgress(infinite); });
    CheckForExec(ShowFlagMaximum);
}

void ProgressController::SetProgress(int64_t progress)
{
    m_progress = progress;
    UpdateProgressValue();
}

void ProgressController::IncProgress(int64_t step)
{
    m_progress += step;
    UpdateProgressValue();
}

bool ProgressController::CheckForStop()
{
    return m_stop.load();
}

void ProgressController::ResetProgressBar(IProgressBar* bar)
{
    m_link->bar = bar;
}

void ProgressController::SetStop(bool stop)
{
    m_stop.exchange(stop);
    NotifyObservers(stop);
}

void ProgressController::CheckForExec(ShowFlagValue flag)
{
    m_showFlags |= flag;
    if (m_showFlags != (ShowFlagStarted | ShowFlagMaximum))
        return;
    UpdateProgressValue();
    Forward([](IProgressBar& bar, const BarLink&) { bar.OnStarted(); });
    m_showFlags = 0;
}

void ProgressController::UpdateProgressValue()
{
    // An unknown size shows no percentage: the window runs indeterminate.
    if (m_maximum == 0)
        return;
    const double exact = static_cast<double>(m_progress) * 100.0 / static_cast<double>(m_maximum) + 0.5;
    // A progress far beyond the maximum would not fit an int; converting
    // such a double is undefined.
    const double clamped = std::clamp(std::trunc(exact), static_cast<double>(std::numeric_limits<int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<int32_t>::max()));
    const auto percent = static_cast<int32_t>(clamped);
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    m_link->lastPercent.store(percent);
    // The value at the time the call runs: a burst of changes shows the latest.
    Forward([](IProgressBar& bar, const BarLink& link) { bar.SetValue(link.lastPercent.load()); });
}

void ProgressController::Forward(std::function<void(IProgressBar&, const BarLink&)> call)
{
    // The bar is read when the call runs: a window gone meanwhile is skipped.
    m_forwarder->Forward([link = m_link, call = std::move(call)] {
        if (link->bar != nullptr)
            call(*link->bar, *link);
    });
}

void ProgressController::NotifyObservers(bool stop)
{
    NotifyAll([stop](Core::IProgressObserver* observer) { observer->StopRequested(stop); });
}

} // namespace Orvane::Glimmora
