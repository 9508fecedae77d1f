#include "Applications/PhotoCore/Undo/BackgroundStorage.h"

#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "Applications/PhotoCore/Undo/Details/FrameFiles.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "ParamCore/PixFmt.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "PhotoUtil/ImageLoader/ImageLoader.h"
#include "ProcBridge/IDataVideo.h"
#include "XylProperty/PerformanceTimer.h"

#include <algorithm>
#include <string>

namespace Orvane::PhotoCore {

BackgroundStorage::BackgroundStorage(const Proc::ICoreFactories* factories, FrameStorage* storage)
    : m_factories(factories), m_storage(storage)
{
}

BackgroundStorage::~BackgroundStorage() = default;

boost::intrusive_ptr<Proc::IDataVideo> BackgroundStorage::Decode(const ioPath& path) const
{
    MetadataSettings metadata;
    metadata.CreateMetadata(path, nullptr);
    const Proc::SettingsColorspaceConverter converter({PIX_FMT_BGR24, PIX_FMT_BGRA}, true);
    Core::PerformanceTimer timer;
    const PhotoUtil::ImageLoader loader(m_factories, timer, converter);
    boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
    return loader.LoadFrame(nullptr, path, codec, metadata.GetMetadata());
}

boost::intrusive_ptr<Proc::IDataVideo> BackgroundStorage::GetBackground(const ioPath& path)
{
    const auto known =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.path == path; });
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    int32_t index;
    if (known == m_entries.end()) {
        frame = Decode(path);
        index = static_cast<int32_t>(m_storage->AddFrame(frame));
        m_entries.push_back({path, index});
    } else {
        index = known->index;
        frame = m_storage->GetFrame(static_cast<uint32_t>(index));
    }
    if (index != m_current) {
        if (m_current != -1)
            m_storage->SwapOutFrames({static_cast<uint32_t>(m_current)});
        m_current = index;
    }
    return frame;
}

int32_t BackgroundStorage::GetMaxFrameIndex() const
{
    int32_t highest = -1;
    for (const Entry& entry : m_entries)
        highest = std::max(highest, entry.index);
    return highest;
}

void BackgroundStorage::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> items = serializer->CreateCollection("Items");
    for (const Entry& entry : m_entries) {
        const boost::intrusive_ptr<PhotoUtil::ISerializer> item = items->Add();
        item->Set("Path", entry.path.utf8string());
        // Signed, stored bit for bit in the tree's 64-bit integer.
        item->Set("Index", static_cast<uint64_t>(static_cast<int64_t>(entry.index)));
    }
}

void BackgroundStorage::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> items = serializer->GetCollection("Items");
    if (!items)
        return;
    for (uint64_t position = 0; position < items->Count(); ++position) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> item = items->GetItem(position);
        const ioPath path(item->Get("Path", std::string()));
        const auto index = static_cast<int64_t>(item->Get("Index", static_cast<uint64_t>(int64_t{-1})));
        // A background that names no frame of the storage would throw far
        // from here, at the next use of the session.
        if (index < 0 || index >= static_cast<int64_t>(m_storage->GetCount()))
            Details::ThrowStorageError("Stored background names no stored frame: " + std::to_string(index));
        m_entries.push_back({path, static_cast<int32_t>(index)});
    }
}

} // namespace Orvane::PhotoCore
