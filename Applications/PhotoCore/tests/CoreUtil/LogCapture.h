#pragma once

#include <glog/logging.h>

#include <mutex>
#include <string>
#include <vector>

namespace Orvane::Proc::Testing {

/// Collects the log lines of one severity while it lives; lets lines of that
/// severity through meanwhile (the test programs log warnings and above only).
class LogCapture : public google::LogSink
{
public:
    explicit LogCapture(google::LogSeverity severity = google::GLOG_INFO);
    ~LogCapture() override;

    void send(google::LogSeverity severity, const char* fullFilename, const char* baseFilename, int line,
              const google::LogMessageTime& time, const char* message, size_t length) override;

    std::vector<std::string> Lines() const;
    /// Whether a line holds `text`.
    bool Contains(const std::string& text) const;

private:
    google::LogSeverity m_severity;
    int m_savedMinLogLevel;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace Orvane::Proc::Testing
