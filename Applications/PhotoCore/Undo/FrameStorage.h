#pragma once

#include "Applications/PhotoCore/Interfaces/IDataOutputable.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Orvane {
class ioPath;
}

namespace Orvane::Conf {
struct FrameInfo;
}

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore {

/// The frames the undo stacks of one editor core refer to, each under the
/// index at which it was added. To bound memory, frames can be swapped out:
/// written as raw frame files into the storage folder by the storage's own
/// swap thread and dropped from memory; asking for such a frame reads its file
/// back. The session names the files, so a restored session finds its frames
/// without them being in memory.
///
/// The first failed write or read-back breaks the storage for good: every
/// later GetFrame throws, and at destruction the frame files it wrote are
/// removed (its folder stays: it may hold the session).
///
/// Calls from the owner's side must not overlap.
/// @code
/// PhotoCore::FrameStorage storage(factories, sessionFolder, [&] { return NextFrameFileName(); });
/// const uint32_t index = storage.AddFrame(frame);
/// storage.SwapOutAllExcept({});            // written in the background
/// auto again = storage.GetFrame(index);    // read back from its file
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT FrameStorage : public virtual IDataOutputable, public virtual PhotoUtil::ISerializable
{
public:
    using NameGenerator = std::function<std::string()>;

    /// Frames stay in memory when `folder` is empty or `nameGenerator` is not
    /// set, unless an output factory takes the frames elsewhere. Starts the
    /// swap thread; std::system_error when it cannot.
    FrameStorage(const Proc::ICoreFactories* factories, const ioPath& folder, NameGenerator nameGenerator);
    /// Returns once every queued frame is written.
    ~FrameStorage() override;

    FrameStorage(const FrameStorage&) = delete;
    FrameStorage& operator=(const FrameStorage&) = delete;

    /// The new frame's index; an empty frame makes a dead item.
    uint32_t AddFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    /// The frame, read back from its file when swapped out; empty for a dead
    /// item. PhotoCoreException TEMP_STORAGE_ERROR when the read-back fails
    /// and, from then on, "Fatal error occurred, reading frame unavailable".
    /// std::out_of_range for an index that was never added.
    boost::intrusive_ptr<Proc::IDataVideo> GetFrame(uint32_t index);
    /// The item forgets its file and holds `frame` (empty: dead).
    boost::intrusive_ptr<Proc::IDataVideo> ReplaceFrame(uint32_t index,
                                                        const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    /// Never loads the frame.
    const Conf::FrameInfo& GetFrameInfo(uint32_t index) const;
    /// Bytes of the first planes of the frames held in memory.
    uint64_t GetMemoryUsage() const;
    /// Drops the items from `count` on and deletes their files.
    void Truncate(uint32_t count);
    /// Appends an item described by `serializer` as one "StorageItem" of a
    /// session; it holds no frame.
    uint32_t AddSerializedFrame(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer);
    uint32_t GetCount() const;

    /// Offers every frame except those kept for swap-out, each with a fresh
    /// name from the generator.
    void SwapOutAllExcept(const std::vector<uint32_t>& keep);
    /// Offers exactly the listed frames; indices beyond the count are ignored.
    void SwapOutFrames(const std::vector<uint32_t>& indices);

    void SetOutputFactory(OutputFactory factory) override;
    /// In synchronous mode frames are written on the caller's thread and the
    /// first failed write is thrown to the caller.
    void SetSynchronousSave(bool synchronous) override;

    /// Writes "StorageItems" after every frame has reached its file; throws
    /// PhotoCoreException TEMP_STORAGE_ERROR when a frame could not be written
    /// or has nowhere to go (no folder or no names).
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Appends the stored items; TEMP_STORAGE_ERROR when one names a missing
    /// file (the items before it stay).
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    class Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::PhotoCore
