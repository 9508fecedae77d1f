#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ProgressBar/StatusMessageHelper.h"

#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace Orvane::Glimmora {

/// When the progress window shows its next tip: on a timer, at percentage
/// steps, or never.
class StatusMessageRotator
{
public:
    enum Mode : int32_t
    {
        ByTimer = 0,
        ByProgressStep = 1,
        Off = 2,
    };

    StatusMessageRotator(Mode mode, uint32_t interval, std::function<void(const QString&)> show);

    /// A new operation: a fresh pass of tips, the first shown at once.
    void Start();
    void Stop();
    /// In ByProgressStep mode, shows the next tip at each multiple of the step.
    void OnProgress(int percent);

private:
    void ShowNext();

    Mode m_mode;
    uint32_t m_interval;
    QTimer m_timer;
    std::function<void(const QString&)> m_show;
    StatusMessageHelper m_messages;
};

} // namespace Orvane::Glimmora
