#include "XylProperty/PerformanceTimer.h"

namespace Orvane::Core {

PerformanceTimer::PerformanceTimer() = default;

PerformanceTimer::~PerformanceTimer() = default;

void PerformanceTimer::Add(const std::string& stage, std::chrono::microseconds duration)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stage& entry = m_stages[stage];
    entry.total += duration;
    ++entry.count;
}

std::chrono::microseconds PerformanceTimer::GetTotal(const std::string& stage) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_stages.find(stage);
    return it == m_stages.end() ? std::chrono::microseconds(0) : it->second.total;
}

uint64_t PerformanceTimer::GetCount(const std::string& stage) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_stages.find(stage);
    return it == m_stages.end() ? 0 : it->second.count;
}

void PerformanceTimer::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stages.clear();
}

} // namespace Orvane::Core
