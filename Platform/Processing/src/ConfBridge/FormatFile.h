#pragma once

#include "ConfBridge/IFormatFile.h"

#include <map>
#include <string>

namespace Orvane::Conf {

/// The description behind IFormatFile::Create.
class FormatFile final : public IFormatFile
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    FormatFile();

    std::string GetText(const std::string& key) const override;
    void SetText(const std::string& key, const std::string& value) override;
    uint64_t GetFileSize() const override;
    void SetFileSize(uint64_t size) override;

private:
    ~FormatFile() override;

    RefCountImpl m_refCount;
    std::map<std::string, std::string> m_texts;
    uint64_t m_fileSize = 0;
};

} // namespace Orvane::Conf
