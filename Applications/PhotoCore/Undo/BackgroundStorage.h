#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

class FrameStorage;

/// The background images editing steps name by path: each file is decoded
/// once per session and kept in the frame storage, and only the background in
/// use stays in memory; switching to another swaps the previous one out.
/// Calls must not overlap, as for the frame storage it feeds.
/// @code
/// PhotoCore::BackgroundStorage backgrounds(factories, &frames);
/// auto sky = backgrounds.GetBackground(ioPath("/photos/sky.jpg")); // decoded
/// auto sea = backgrounds.GetBackground(ioPath("/photos/sea.jpg")); // sky swapped out
/// sky = backgrounds.GetBackground(ioPath("/photos/sky.jpg"));      // read back, not decoded
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT BackgroundStorage : public virtual PhotoUtil::ISerializable
{
public:
    /// Neither is owned; both outlive the background storage.
    BackgroundStorage(const Proc::ICoreFactories* factories, FrameStorage* storage);
    ~BackgroundStorage() override;

    BackgroundStorage(const BackgroundStorage&) = delete;
    BackgroundStorage& operator=(const BackgroundStorage&) = delete;

    /// The frame of the image file, as the frame storage holds it. Failures
    /// of decoding and of the frame storage pass through and change nothing.
    boost::intrusive_ptr<Proc::IDataVideo> GetBackground(const ioPath& path);
    /// The largest frame index among the backgrounds, -1 without any.
    int32_t GetMaxFrameIndex() const;

    /// "Items" with "Path" and "Index" per background.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Appends the stored backgrounds; read after the frame storage, whose
    /// frames they must name: an index outside it throws PhotoCoreException
    /// TEMP_STORAGE_ERROR and keeps the entries before it. Nothing is decoded.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    struct Entry
    {
        ioPath path;
        int32_t index;
    };

    boost::intrusive_ptr<Proc::IDataVideo> Decode(const ioPath& path) const;

    const Proc::ICoreFactories* const m_factories;
    FrameStorage* const m_storage;
    std::vector<Entry> m_entries;
    int32_t m_current = -1;
};

} // namespace Orvane::PhotoCore
