#pragma once

#include "ProcBridge/IDataVideo.h"
#include "XylFilesystem/ioPath.h"

#include <QString>

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::PhotoUtil {

/// A persistent store of small previews of image files, one per path: the
/// organiser keeps them in its library database, the editor's file band
/// keeps none. Every operation is called on the GUI thread.
/// @code
/// source->AddPreview({{itemId, path, frame}});
/// std::vector<IPreviewSimpleSource::CachedPreview> found = source->GetPreviewCache({path});
/// if (!found.empty() && found.front().lastWriteTime == timeOfTheFileNow) ... found.front().frame ...
/// @endcode
class IPreviewSimpleSource
{
public:
    /// A preview to store: the frame of the file at `path`, which the
    /// organiser knows as the item `itemId` (empty when the caller has none).
    struct PreviewEntry
    {
        QString itemId;
        ioPath path;
        boost::intrusive_ptr<Proc::IDataVideo> frame;
    };

    /// A stored preview with the last write time its file had when it was
    /// stored, in the unit of std::filesystem::file_time_type's count.
    struct CachedPreview
    {
        int64_t lastWriteTime = 0;
        boost::intrusive_ptr<Proc::IDataVideo> frame;
    };

    virtual ~IPreviewSimpleSource() = default;

    /// Stores or replaces the preview of each entry's path. Called with one
    /// entry or more.
    virtual void AddPreview(const std::vector<PreviewEntry>& previews) = 0;
    /// The stored previews of those paths that have one; each holds a frame.
    virtual std::vector<CachedPreview> GetPreviewCache(const std::vector<ioPath>& paths) = 0;
    /// Forgets the stored previews of the paths.
    virtual void DeletePreviewCache(const std::vector<ioPath>& paths) = 0;
};

} // namespace Orvane::PhotoUtil
