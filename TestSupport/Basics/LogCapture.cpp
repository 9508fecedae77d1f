#include "TestSupport/Basics/LogCapture.h"

#include <algorithm>

namespace Orvane::Testing {

LogCapture::LogCapture(google::LogSeverity lowest) : m_lowest(lowest), m_savedMinLogLevel(FLAGS_minloglevel)
{
    if (FLAGS_minloglevel > lowest)
        FLAGS_minloglevel = lowest;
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
    // Every sink receives what any capture lets through: keep to the
    // severities asked for.
    if (severity < m_lowest)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.push_back({severity, std::string(message, length)});
}

std::vector<std::string> LogCapture::Lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> texts;
    for (const Line& line : m_lines)
        texts.push_back(line.text);
    return texts;
}

std::vector<std::string> LogCapture::Texts(google::LogSeverity severity) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> texts;
    for (const Line& line : m_lines)
        if (line.severity == severity)
            texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(const std::string& part) const
{
    const std::vector<std::string> lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&part](const std::string& line) { return line.find(part) != std::string::npos; });
}

int LogCapture::Count(google::LogSeverity severity, const std::string& part) const
{
    const std::vector<std::string> texts = Texts(severity);
    return static_cast<int>(std::count_if(
        texts.begin(), texts.end(), [&part](const std::string& text) { return text.find(part) != std::string::npos; }));
}

void LogCapture::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

} // namespace Orvane::Testing
