#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/Details/StatusMessageRotator.h"

namespace Orvane::Glimmora {

StatusMessageRotator::StatusMessageRotator(Mode mode, uint32_t interval, std::function<void(const QString&)> show)
    : m_mode(mode), m_interval(interval), m_show(std::move(show))
{
    if (m_mode == ByTimer) {
        m_timer.setInterval(static_cast<int>(m_interval));
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ShowNext(); });
    }
}

void StatusMessageRotator::Start()
{
    m_messages.RestartMessages();
    ShowNext();
    if (m_mode == ByTimer)
        m_timer.start();
}

void StatusMessageRotator::Stop()
{
    m_timer.stop();
}

void StatusMessageRotator::OnProgress(int percent)
{
    // A zero step would divide by zero; it shows nothing.
    if (m_mode == ByProgressStep && m_interval != 0 && static_cast<uint32_t>(percent) % m_interval == 0)
        ShowNext();
}

void StatusMessageRotator::ShowNext()
{
    if (m_mode != Off && m_show)
        m_show(m_messages.GetNextMessage());
}

} // namespace Orvane::Glimmora
