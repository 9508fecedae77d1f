#pragma once

#include "ProcBridge/IBlob.h"
#include "ProcBridge/IImageMetadata.h"

#include <mutex>
#include <string>
#include <vector>

namespace Orvane::Proc {

/// The in-memory metadata behind IImageMetadata::Create and
/// ImageMetadata::Create: tags in the order they were first set.
///
/// The text form of Save and Load, one header line and then one line per tag:
/// @code
/// ImageMetadata 1
/// 4:Exif 5:Image 11:XResolution 5:300/1
/// @endcode
/// Each part is its length in decimal ASCII digits (no sign, no leading zero),
/// a colon and that many bytes, so any byte, line feeds and zero bytes
/// included, comes back unchanged, and no locale touches a number. A text is
/// read whole or not at all; two lines of one full key are refused, so every
/// text that reads is the one Save writes for what it read.
class MetadataStore final : public IImageMetadata
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    struct Entry
    {
        std::string type;
        std::string block;
        std::string tag;
        std::string text;
    };

    MetadataStore();
    explicit MetadataStore(std::vector<Entry> entries, boost::intrusive_ptr<const IBlob> thumbnail = nullptr);

    Core::Property GetValue(const std::string& type, const std::string& block, const std::string& tag) const override;
    void SetValue(const std::string& type, const std::string& block, const std::string& tag,
                  const std::string& text) override;
    bool RemoveValue(const std::string& type, const std::string& block, const std::string& tag) override;
    Core::Property GetProperties() const override;
    boost::intrusive_ptr<IImageMetadata> Clone() const override;
    void Save(Core::IDataOutput& output) const override;
    void Load(Core::IDataInput& input) override;
    size_t RemoveValues(const std::string& type, const std::string& block, const std::string& tag,
                        const std::vector<std::string>& keep) override;
    boost::intrusive_ptr<IBlob> Write(const boost::intrusive_ptr<IBlob>& data,
                                      const boost::intrusive_ptr<IBlob>& thumbnail) const override;
    boost::intrusive_ptr<const IBlob> GetThumbnail() const override;

private:
    ~MetadataStore() override;

    std::vector<Entry>::iterator Find(const std::string& type, const std::string& block, const std::string& tag);

    RefCountImpl m_refCount;
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    // Never written after construction: shared by clones without a copy.
    const boost::intrusive_ptr<const IBlob> m_thumbnail;
};

} // namespace Orvane::Proc
