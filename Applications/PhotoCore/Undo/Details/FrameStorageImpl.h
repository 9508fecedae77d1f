#pragma once

#include "Applications/PhotoCore/Undo/Details/FrameItem.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "XylFilesystem/ioPath.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Orvane::PhotoCore {

class FrameStorage::Impl
{
public:
    Impl(const Proc::ICoreFactories* factories, const ioPath& folder, NameGenerator nameGenerator);
    ~Impl();

    uint32_t AddFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    boost::intrusive_ptr<Proc::IDataVideo> GetFrame(uint32_t index);
    boost::intrusive_ptr<Proc::IDataVideo> ReplaceFrame(uint32_t index,
                                                        const boost::intrusive_ptr<Proc::IDataVideo>& frame);
    const Conf::FrameInfo& GetFrameInfo(uint32_t index) const;
    uint64_t GetMemoryUsage() const;
    void Truncate(uint32_t count);
    uint32_t AddSerializedFrame(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer);
    uint32_t GetCount() const { return static_cast<uint32_t>(m_items.size()); }

    void SwapOutAllExcept(const std::vector<uint32_t>& keep);
    void SwapOutFrames(const std::vector<uint32_t>& indices);
    void SetOutputFactory(OutputFactory factory);
    void SetSynchronousSave(bool synchronous) { m_synchronous = synchronous; }

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer);
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer);

private:
    using Item = std::shared_ptr<Details::FrameItem>;
    using Batch = std::vector<Item>;

    const Item& At(uint32_t index) const;
    /// Whether a swap-out has somewhere to put the frames.
    bool CanSwap() const;
    void SaveSynchronously(const Batch& batch);
    std::exception_ptr SaveItem(Details::FrameItem& item, const OutputFactory& factory);
    /// Blocks until the swap thread has written every batch queued so far.
    void WaitUntilWritten();
    /// Puts the frame files written since the last session write on disk, so
    /// that a session never outlives its frames in a power cut.
    void FlushWrittenFiles();
    void SwapLoop();

    const Proc::ICoreFactories* const m_factories;
    std::vector<Item> m_items;
    const ioPath m_folder;
    const NameGenerator m_nameGenerator;
    std::atomic<bool> m_broken{false};

    std::atomic<bool> m_running{true};
    std::thread m_swapThread;
    std::mutex m_queueLock;
    std::deque<Batch> m_batches;
    /// Batches queued or being written; guarded by m_queueLock.
    size_t m_pendingBatches = 0;
    std::condition_variable m_written;
    std::mutex m_wakeLock;
    std::condition_variable m_wakeSignal;
    OutputFactory m_outputFactory;
    bool m_defaultFactory = true;
    bool m_synchronous = false;

    /// Names of the files this storage wrote into its folder: the only ones a
    /// broken storage may remove. Filled by the swap thread.
    std::mutex m_createdLock;
    std::vector<ioPath> m_createdFiles;
    /// How many of them a session write has flushed to disk; owner side only.
    size_t m_flushedFiles = 0;
};

} // namespace Orvane::PhotoCore
