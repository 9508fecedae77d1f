#include "Applications/PhotoCore/Undo/Details/FrameItem.h"

#include "Applications/PhotoCore/CoreUtil/RawDataVideoStorage.h"
#include "Applications/PhotoCore/Undo/Details/FrameFiles.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "ProcBridge/IDataVideo.h"
#include "XylIO/DataInputFile.h"
#include "XylIO/IDataOutput.h"

#include <glog/logging.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Orvane::PhotoCore::Details {

FrameItem::FrameItem(const Proc::ICoreFactories* factories, const ioPath* folder,
                     boost::intrusive_ptr<Proc::IDataVideo> frame)
    : m_factories(factories), m_folder(folder), m_frame(std::move(frame))
{
    if (m_frame)
        m_info = m_frame->GetFrameInfo();
}

FrameItem::~FrameItem() = default;

void FrameItem::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    serializer->Set(Conf::IFormatFile::KEY_FILENAME, m_fileName.utf8string());
    serializer->Set(Conf::IFormatCodecVideo::TAG_WIDTH, static_cast<uint64_t>(m_info.width));
    serializer->Set(Conf::IFormatCodecVideo::TAG_HEIGHT, static_cast<uint64_t>(m_info.height));
    serializer->Set(Conf::IFormatCodecVideo::TAG_PIXEL_ASPECT_X, static_cast<uint64_t>(m_info.aspectX));
    serializer->Set(Conf::IFormatCodecVideo::TAG_PIXEL_ASPECT_Y, static_cast<uint64_t>(m_info.aspectY));
}

void FrameItem::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Only the last component counts: a session must not point the storage at
    // files outside its folder.
    m_fileName = ioPath(serializer->Get(Conf::IFormatFile::KEY_FILENAME, m_fileName.utf8string())).filename();
    m_info.width = serializer->Get(Conf::IFormatCodecVideo::TAG_WIDTH, m_info.width);
    m_info.height = serializer->Get(Conf::IFormatCodecVideo::TAG_HEIGHT, m_info.height);
    m_info.aspectX = serializer->Get(Conf::IFormatCodecVideo::TAG_PIXEL_ASPECT_X, m_info.aspectX);
    m_info.aspectY = serializer->Get(Conf::IFormatCodecVideo::TAG_PIXEL_ASPECT_Y, m_info.aspectY);
    m_fileWritten = false;
    if (m_fileName.empty())
        return;
    std::error_code error;
    if (!std::filesystem::exists((*m_folder / m_fileName).native(), error))
        ThrowStorageError("Stored frame file is missing: " + m_fileName.utf8string());
    m_fileWritten = true;
}

boost::intrusive_ptr<Proc::IDataVideo> FrameItem::GetFrame()
{
    LoadFrame();
    std::lock_guard<std::mutex> lock(m_lock);
    return m_frame;
}

void FrameItem::LoadFrame()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_frame)
        return;
    if (m_fileName.empty())
        return;
    VLOG(30) << "Trying to load " << m_fileName.utf8string();
    try {
        CoreUtil::LoadRawFrame(m_factories, m_frame, Core::DataInputFile::Create(*m_folder / m_fileName));
    } catch (...) {
        const std::string reason = FailureReason(std::current_exception());
        LOG(ERROR) << "Cannot load frame " << m_fileName.utf8string() << ": " << reason;
        // A partly read frame is no frame.
        m_frame.reset();
        m_fileName = ioPath();
        m_fileWritten = false;
        ThrowStorageError(reason);
    }
    VLOG(30) << "Loading " << m_fileName.utf8string() << " done";
}

boost::intrusive_ptr<Proc::IDataVideo> FrameItem::Replace(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_fileName.empty()) {
        RemoveFrameFile(*m_folder, m_fileName);
        m_fileName = ioPath();
        m_fileWritten = false;
    }
    if (frame)
        m_info = frame->GetFrameInfo();
    m_frame = frame;
    return m_frame;
}

void FrameItem::Drop()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_fileName.empty())
        RemoveFrameFile(*m_folder, m_fileName);
    m_fileName = ioPath();
    m_fileWritten = false;
    m_frame.reset();
}

uint64_t FrameItem::GetMemoryUsage() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_frame)
        return 0;
    const auto plane = m_frame->GetReadOnlyPlane(0);
    return static_cast<uint64_t>(std::llabs(plane.GetPitch())) * plane.GetHeight();
}

ioPath FrameItem::GetFileName() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_fileName;
}

bool FrameItem::IsUnnamed() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_frame && m_fileName.empty();
}

bool FrameItem::CheckForSave(const ioPath& name)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const std::string prefix = "Checking for save " + name.utf8string();
    if (!m_frame) {
        VLOG(30) << prefix << ": no frame";
        return false;
    }
    if (m_fileName.empty()) {
        VLOG(30) << prefix << ": need save";
        m_fileName = name;
        return true;
    }
    // Only a file this item wrote or was restored from counts: anything else
    // under its name must not make the storage drop a frame that never
    // reached its file.
    if (m_fileWritten) {
        VLOG(30) << prefix << ": already saved as " << m_fileName.utf8string();
        m_frame.reset();
        return false;
    }
    LOG(WARNING) << prefix << ": already queued for save as " << m_fileName.utf8string();
    return false;
}

std::exception_ptr FrameItem::Save(const IDataOutputable::OutputFactory& factory, ioPath* written)
{
    std::lock_guard<std::mutex> lock(m_lock);
    VLOG(30) << "Trying to save " << m_fileName.utf8string();
    if (!m_frame || m_fileName.empty()) {
        // Dropped by the owner or written by an earlier batch meanwhile.
        LOG(ERROR) << "Frame is dead, nothing to save";
        return nullptr;
    }
    bool opened = false;
    try {
        boost::intrusive_ptr<Core::IDataOutput> output = factory(*m_folder, m_fileName);
        opened = true;
        CoreUtil::SaveRawFrame(m_frame, output);
        // A file output replaces its target only when closed; a failed close
        // means the frame is not on disk and must stay in memory.
        if (!output->Close())
            ThrowStorageError("Write to temporary storage failed");
        output.reset();
        m_frame.reset();
        m_fileWritten = true;
        VLOG(30) << "Saving " << m_fileName.utf8string() << " done";
        if (written)
            *written = m_fileName;
        return nullptr;
    } catch (...) {
        const std::string reason = FailureReason(std::current_exception());
        LOG(ERROR) << "Cannot save frame " << m_fileName.utf8string() << ": " << reason;
        std::exception_ptr result;
        try {
            ThrowStorageError(reason);
        } catch (...) {
            result = std::current_exception();
        }
        // A file the output could not even create is not ours to remove.
        if (opened && !RemoveFrameFile(*m_folder, m_fileName))
            VLOG(20) << "Cannot remove " << (*m_folder / m_fileName).utf8string();
        m_fileName = ioPath();
        m_fileWritten = false;
        return result;
    }
}

void FrameItem::Unqueue()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_frame && !m_fileWritten)
        m_fileName = ioPath();
}

} // namespace Orvane::PhotoCore::Details
