#include "Platform/Processing/src/ProcBridge/ImageMetadata.h"

#include "XylProperty/Property.h"

#include <algorithm>

namespace Orvane::Proc {

ImageMetadata::ImageMetadata() = default;

ImageMetadata::~ImageMetadata() = default;

std::vector<ImageMetadata::Entry>::iterator ImageMetadata::Find(const std::string& type, const std::string& block,
                                                                const std::string& tag)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.type == type && entry.block == block && entry.tag == tag;
    });
}

Core::Property ImageMetadata::GetValue(const std::string& type, const std::string& block, const std::string& tag) const
{
    Core::Property node(tag);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Entry& entry : m_entries) {
        if (entry.type == type && entry.block == block && entry.tag == tag) {
            node.SetChild(TAG_NAME, entry.tag);
            node.SetChild(TEXT_VALUE, entry.text);
            node.SetChild(VALUE, entry.text);
            break;
        }
    }
    return node;
}

void ImageMetadata::SetValue(const std::string& type, const std::string& block, const std::string& tag,
                             const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = Find(type, block, tag);
    if (it != m_entries.end())
        it->text = text;
    else
        m_entries.push_back(Entry{type, block, tag, text});
}

bool ImageMetadata::RemoveValue(const std::string& type, const std::string& block, const std::string& tag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = Find(type, block, tag);
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

Core::Property ImageMetadata::GetProperties() const
{
    Core::Property root;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Entry& entry : m_entries) {
        Core::Property& list = root.SetChild(entry.type);
        Core::Property item;
        item.SetChild(TAG_NAME, entry.tag);
        item.SetChild(BLOCK, entry.block);
        item.SetChild(TEXT_VALUE, entry.text);
        item.SetChild(VALUE, entry.text);
        list.Add(std::move(item));
    }
    return root;
}

} // namespace Orvane::Proc
