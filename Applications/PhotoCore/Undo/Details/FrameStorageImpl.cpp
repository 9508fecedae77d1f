#include "Applications/PhotoCore/Undo/Details/FrameStorageImpl.h"

#include "Applications/PhotoCore/Undo/Details/FrameFileOutput.h"
#include "Applications/PhotoCore/Undo/Details/FrameFiles.h"
#include "ProcBridge/IDataVideo.h"

#include <glog/logging.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Orvane::PhotoCore {

namespace {

boost::intrusive_ptr<Core::IDataOutput> OpenFrameFile(const ioPath& folder, const ioPath& file)
{
    return Details::FrameFileOutput::Create(folder / file);
}

} // namespace

FrameStorage::Impl::Impl(const Proc::ICoreFactories* factories, const ioPath& folder, NameGenerator nameGenerator)
    : m_factories(factories),
      m_folder(folder),
      m_nameGenerator(std::move(nameGenerator)),
      m_outputFactory(OpenFrameFile)
{
    m_swapThread = std::thread([this] { SwapLoop(); });
}

FrameStorage::Impl::~Impl()
{
    m_running = false;
    {
        std::lock_guard<std::mutex> wake(m_wakeLock);
        m_wakeSignal.notify_all();
    }
    m_swapThread.join();
    if (!m_broken)
        return;
    // The session written before may name these files, but a broken storage
    // cannot vouch for them; the folder and whatever else it holds stay.
    for (const ioPath& name : m_createdFiles)
        Details::RemoveFrameFile(m_folder, name);
}

const FrameStorage::Impl::Item& FrameStorage::Impl::At(uint32_t index) const
{
    if (index >= m_items.size())
        throw std::out_of_range("Frame index " + std::to_string(index) + " beyond the " + std::to_string(m_items.size())
                                + " stored frames");
    return m_items[index];
}

uint32_t FrameStorage::Impl::AddFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    m_items.push_back(std::make_shared<Details::FrameItem>(m_factories, &m_folder, frame));
    return static_cast<uint32_t>(m_items.size() - 1);
}

boost::intrusive_ptr<Proc::IDataVideo> FrameStorage::Impl::GetFrame(uint32_t index)
{
    if (m_broken)
        Details::ThrowStorageError("Fatal error occurred, reading frame unavailable");
    const Item& item = At(index);
    try {
        return item->GetFrame();
    } catch (...) {
        m_broken = true;
        throw;
    }
}

boost::intrusive_ptr<Proc::IDataVideo>
FrameStorage::Impl::ReplaceFrame(uint32_t index, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    return At(index)->Replace(frame);
}

const Conf::FrameInfo& FrameStorage::Impl::GetFrameInfo(uint32_t index) const
{
    return At(index)->GetInfo();
}

uint64_t FrameStorage::Impl::GetMemoryUsage() const
{
    uint64_t total = 0;
    for (const Item& item : m_items)
        total += item->GetMemoryUsage();
    return total;
}

void FrameStorage::Impl::Truncate(uint32_t count)
{
    if (count >= m_items.size())
        return;
    for (size_t index = count; index < m_items.size(); ++index)
        m_items[index]->Drop();
    m_items.resize(count);
}

uint32_t FrameStorage::Impl::AddSerializedFrame(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    const uint32_t index = AddFrame(nullptr);
    m_items.back()->Deserialize(serializer);
    return index;
}

bool FrameStorage::Impl::CanSwap() const
{
    if (!m_nameGenerator)
        return false;
    return !m_folder.empty() || !m_defaultFactory;
}

void FrameStorage::Impl::SwapOutAllExcept(const std::vector<uint32_t>& keep)
{
    if (!CanSwap())
        return;
    Batch batch;
    for (uint32_t index = 0; index < m_items.size(); ++index) {
        if (std::find(keep.begin(), keep.end(), index) != keep.end())
            continue;
        if (m_items[index]->CheckForSave(ioPath(m_nameGenerator())))
            batch.push_back(m_items[index]);
    }
    if (batch.empty())
        return;
    if (m_synchronous) {
        SaveSynchronously(batch);
        return;
    }
    {
        std::lock_guard<std::mutex> queue(m_queueLock);
        m_batches.push_back(std::move(batch));
        ++m_pendingBatches;
    }
    std::lock_guard<std::mutex> wake(m_wakeLock);
    m_wakeSignal.notify_all();
}

void FrameStorage::Impl::SwapOutFrames(const std::vector<uint32_t>& indices)
{
    std::vector<uint32_t> offered(indices);
    std::sort(offered.begin(), offered.end());
    std::vector<uint32_t> keep;
    for (uint32_t index = 0; index < m_items.size(); ++index)
        if (!std::binary_search(offered.begin(), offered.end(), index))
            keep.push_back(index);
    SwapOutAllExcept(keep);
}

void FrameStorage::Impl::SaveSynchronously(const Batch& batch)
{
    // A project save must not report an archive written without its frames,
    // so the first failure ends the batch and reaches the caller.
    for (auto item = batch.begin(); item != batch.end(); ++item) {
        if (std::exception_ptr failure = SaveItem(**item, m_outputFactory)) {
            for (auto rest = std::next(item); rest != batch.end(); ++rest)
                (*rest)->Unqueue();
            std::rethrow_exception(failure);
        }
    }
}

std::exception_ptr FrameStorage::Impl::SaveItem(Details::FrameItem& item, const OutputFactory& factory)
{
    ioPath written;
    std::exception_ptr failure = item.Save(factory, &written);
    if (!written.empty() && m_defaultFactory) {
        std::lock_guard<std::mutex> created(m_createdLock);
        m_createdFiles.push_back(written);
    }
    return failure;
}

void FrameStorage::Impl::SetOutputFactory(OutputFactory factory)
{
    m_outputFactory = std::move(factory);
    m_defaultFactory = false;
}

void FrameStorage::Impl::WaitUntilWritten()
{
    std::unique_lock<std::mutex> queue(m_queueLock);
    m_written.wait(queue, [this] { return m_pendingBatches == 0; });
}

void FrameStorage::Impl::FlushWrittenFiles()
{
    std::vector<ioPath> files;
    {
        std::lock_guard<std::mutex> created(m_createdLock);
        files.assign(m_createdFiles.begin() + static_cast<std::ptrdiff_t>(m_flushedFiles), m_createdFiles.end());
        m_flushedFiles = m_createdFiles.size();
    }
    if (files.empty())
        return;
    // Files dropped meanwhile (replaced, truncated) are simply gone.
    for (const ioPath& name : files)
        Details::FlushFile(m_folder / name);
    Details::FlushFile(m_folder);
}

void FrameStorage::Impl::SwapLoop()
{
    std::unique_lock<std::mutex> wake(m_wakeLock);
    for (;;) {
        // Checked under m_wakeLock, which producers take to signal after
        // queuing, so no wake-up is lost.
        m_wakeSignal.wait(wake, [this] {
            std::lock_guard<std::mutex> queue(m_queueLock);
            return !m_batches.empty() || !m_running;
        });
        Batch batch;
        {
            std::lock_guard<std::mutex> queue(m_queueLock);
            if (m_batches.empty())
                return; // stopping, and every batch is written
            batch = std::move(m_batches.front());
            m_batches.pop_front();
        }
        LOG(INFO) << "Swap started";
        std::exception_ptr failure;
        for (const Item& item : batch) {
            const OutputFactory factory = m_outputFactory;
            std::exception_ptr result = SaveItem(*item, factory);
            if (result && !failure)
                failure = result;
        }
        if (failure)
            m_broken = true;
        LOG(INFO) << "Swap done";
        batch.clear();
        {
            std::lock_guard<std::mutex> queue(m_queueLock);
            --m_pendingBatches;
        }
        m_written.notify_all();
        // Lets a producer that waits for this batch signal the next one.
        wake.unlock();
        wake.lock();
    }
}

void FrameStorage::Impl::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer)
{
    SwapOutAllExcept({});
    // A session must never name a frame file that is still on its way or that
    // failed to arrive.
    WaitUntilWritten();
    if (m_broken)
        Details::ThrowStorageError("Write to temporary storage failed");
    // Without a folder or names the frames cannot leave memory; a session
    // without them would restore as dead frames.
    for (const Item& item : m_items)
        if (item->IsUnnamed())
            Details::ThrowStorageError("Frames cannot be stored without a storage folder");
    FlushWrittenFiles();
    const boost::intrusive_ptr<PhotoUtil::ISerializerCollection> items = serializer->CreateCollection("StorageItems");
    for (const Item& item : m_items)
        items->Add()->Set("StorageItem", *item);
}

void FrameStorage::Impl::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection> items =
        serializer->GetCollection("StorageItems");
    if (!items)
        return;
    for (uint64_t index = 0; index < items->Count(); ++index) {
        const boost::intrusive_ptr<const PhotoUtil::ISerializer> element = items->GetItem(index);
        auto item = std::make_shared<Details::FrameItem>(m_factories, &m_folder, nullptr);
        element->Get("StorageItem", *item);
        m_items.push_back(std::move(item));
    }
}

} // namespace Orvane::PhotoCore
