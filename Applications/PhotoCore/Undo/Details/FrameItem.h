#pragma once

#include "Applications/PhotoCore/Interfaces/IDataOutputable.h"
#include "ConfBridge/FrameInfo.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <exception>
#include <mutex>

namespace Orvane::Proc {
class ICoreFactories;
class IDataVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::Details {

/// One frame of the frame storage and the file it is swapped out to. Shared
/// by the storage and the swap batches that hold it, so the swap thread can
/// finish writing an item the owner has dropped meanwhile.
///
/// States (frame, file name, file): in memory (set, -, -), queued (set, set,
/// not yet written), cached (set, set, written), swapped out (-, set, written),
/// dead (-, -, -).
class FrameItem final : public PhotoUtil::ISerializable
{
public:
    /// `folder` is the storage's, shared by all of its items, and outlives them.
    FrameItem(const Proc::ICoreFactories* factories, const ioPath* folder,
              boost::intrusive_ptr<Proc::IDataVideo> frame);
    ~FrameItem() override;

    FrameItem(const FrameItem&) = delete;
    FrameItem& operator=(const FrameItem&) = delete;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Throws PhotoCoreException TEMP_STORAGE_ERROR when the named file is
    /// missing.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    /// The frame, read back from its file first when it is swapped out.
    /// A failed read leaves the item dead and throws TEMP_STORAGE_ERROR.
    boost::intrusive_ptr<Proc::IDataVideo> GetFrame();
    /// Holds `frame` from now on and deletes the file of the old one.
    boost::intrusive_ptr<Proc::IDataVideo> Replace(const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    /// Forgets frame and file, deleting the file.
    void Drop();
    /// Bytes of the first plane while the frame is in memory, else 0.
    uint64_t GetMemoryUsage() const;
    const Conf::FrameInfo& GetInfo() const { return m_info; }
    ioPath GetFileName() const;
    /// Holds a frame that has no file name: a session cannot refer to it.
    bool IsUnnamed() const;

    /// The item's answer to a name offered for swap-out: true when it took the
    /// name and must be written.
    bool CheckForSave(const ioPath& name);
    /// Writes the frame through the factory and drops it. Never throws: a
    /// failure is logged and returned, the item is in memory again and the
    /// name it had is cleared. `written` receives the name of the file written.
    std::exception_ptr Save(const IDataOutputable::OutputFactory& factory, ioPath* written = nullptr);
    /// Gives up a name taken by CheckForSave that will not be written.
    void Unqueue();

private:
    void LoadFrame();

    const Proc::ICoreFactories* const m_factories;
    const ioPath* const m_folder;
    Conf::FrameInfo m_info;
    boost::intrusive_ptr<Proc::IDataVideo> m_frame;
    ioPath m_fileName;
    /// The file under m_fileName holds this frame (written, or restored).
    bool m_fileWritten = false;
    mutable std::mutex m_lock;
};

} // namespace Orvane::PhotoCore::Details
