#include "Applications/PhotoCore/tests/CoreUtil/LogCapture.h"

namespace Orvane::Proc::Testing {

LogCapture::LogCapture(google::LogSeverity severity) : m_severity(severity), m_savedMinLogLevel(FLAGS_minloglevel)
{
    if (FLAGS_minloglevel > severity)
        FLAGS_minloglevel = severity;
    google::AddLogSink(this);
}

LogCapture::~LogCapture()
{
    google::RemoveLogSink(this);
    FLAGS_minloglevel = m_savedMinLogLevel;
}

void LogCapture::send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
                      const char* message, size_t length)
{
    if (severity != m_severity)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.emplace_back(message, length);
}

std::vector<std::string> LogCapture::Lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

bool LogCapture::Contains(const std::string& text) const
{
    for (const std::string& line : Lines()) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace Orvane::Proc::Testing
