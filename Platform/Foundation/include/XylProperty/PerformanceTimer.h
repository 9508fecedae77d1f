#pragma once

#include "XylFoundationExport.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace Orvane::Core {

/// Accumulates the time spent in named stages of an operation; its keys also
/// name the children of statistics entries (Core::MakeStatistics). A timer
/// may be shared by threads: its operations lock.
class XYLFOUNDATION_EXPORT PerformanceTimer
{
public:
    /// Keys of statistics children: the implementation that did the work and
    /// the codec it worked on.
    inline static const std::string IMPL_NAME{"impl_name"};
    inline static const std::string CODEC{"codec"};

    PerformanceTimer();
    ~PerformanceTimer();
    PerformanceTimer(const PerformanceTimer&) = delete;
    PerformanceTimer& operator=(const PerformanceTimer&) = delete;

    /// Adds a duration to a stage.
    void Add(const std::string& stage, std::chrono::microseconds duration);
    /// The total time of a stage; 0 for a stage never added to.
    std::chrono::microseconds GetTotal(const std::string& stage) const;
    /// How many durations a stage received.
    uint64_t GetCount(const std::string& stage) const;
    void Clear();

private:
    struct Stage
    {
        std::chrono::microseconds total{0};
        uint64_t count = 0;
    };
    mutable std::mutex m_mutex;
    std::map<std::string, Stage> m_stages;
};

} // namespace Orvane::Core
