#pragma once

#include "ProcBridge/IImageMetadata.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace Orvane::Proc {

/// The in-memory metadata behind IImageMetadata::Create: tags in the order
/// they were first set.
class ImageMetadata final : public IImageMetadata
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    ImageMetadata();

    Core::Property GetValue(const std::string& type, const std::string& block, const std::string& tag) const override;
    void SetValue(const std::string& type, const std::string& block, const std::string& tag,
                  const std::string& text) override;
    bool RemoveValue(const std::string& type, const std::string& block, const std::string& tag) override;
    Core::Property GetProperties() const override;

private:
    ~ImageMetadata() override;

    struct Entry
    {
        std::string type;
        std::string block;
        std::string tag;
        std::string text;
    };

    std::vector<Entry>::iterator Find(const std::string& type, const std::string& block, const std::string& tag);

    RefCountImpl m_refCount;
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};

} // namespace Orvane::Proc
