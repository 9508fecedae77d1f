#pragma once

#include <glog/logging.h>

#include <mutex>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// Collects the glog messages of `lowest` severity and above while it lives
/// (added as a log sink at construction, removed at destruction). glog drops
/// messages below its minimum level before any sink sees them, and the test
/// mains write warnings and above only, so the capture lowers the minimum
/// level to `lowest` meanwhile and puts it back at the end. Any thread may log
/// into it.
/// @code
/// Testing::LogCapture log(google::GLOG_WARNING);
/// QssExpander().Process(sheet);
/// EXPECT_EQ(log.Count(google::GLOG_WARNING, "expansion stopped after"), 1);
/// @endcode
class LogCapture : public google::LogSink
{
public:
    explicit LogCapture(google::LogSeverity lowest = google::GLOG_INFO);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void send(google::LogSeverity severity, const char* fullFilename, const char* baseFilename, int line,
              const google::LogMessageTime& time, const char* message, size_t length) override;

    /// Every message captured, in order, without glog's prefix.
    std::vector<std::string> Lines() const;
    /// The messages of exactly that severity, in order.
    std::vector<std::string> Texts(google::LogSeverity severity) const;
    /// Whether a captured message contains `part`.
    bool Contains(const std::string& part) const;
    /// How many messages of that severity contain `part`.
    int Count(google::LogSeverity severity, const std::string& part) const;
    /// Forgets what was captured so far.
    void Clear();

private:
    struct Line
    {
        google::LogSeverity severity;
        std::string text;
    };

    const google::LogSeverity m_lowest;
    const int m_savedMinLogLevel;
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};

} // namespace Orvane::Testing
