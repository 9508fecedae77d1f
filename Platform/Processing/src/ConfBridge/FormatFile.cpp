#include "Platform/Processing/src/ConfBridge/FormatFile.h"

namespace Orvane::Conf {

FormatFile::FormatFile() = default;

FormatFile::~FormatFile() = default;

std::string FormatFile::GetText(const std::string& key) const
{
    const auto it = m_texts.find(key);
    return it == m_texts.end() ? std::string() : it->second;
}

void FormatFile::SetText(const std::string& key, const std::string& value)
{
    m_texts[key] = value;
}

uint64_t FormatFile::GetFileSize() const
{
    return m_fileSize;
}

void FormatFile::SetFileSize(uint64_t size)
{
    m_fileSize = size;
}

} // namespace Orvane::Conf
