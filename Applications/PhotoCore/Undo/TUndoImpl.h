#pragma once

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/MaxFrameNumber.h"
#include "Applications/PhotoCore/CoreSettings/SerializeNames.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <boost/throw_exception.hpp>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Orvane::PhotoCore {

class FrameStorage;
class ResetSettings;

/// A linear undo stack: each step holds a value, the index of its frame in the
/// frame storage (0xFFFFFFFF when it has none) and, when Sub is a class, a
/// nested stack its owner may attach. The stack only keeps frame indices:
/// whoever pushes a step with a frame adds the frame to the storage first.
/// @code
/// TUndoImpl<MaskInfo, void*> masks(&storage);
/// masks.Push(first);
/// masks.Push(second);
/// masks.Undo();        // current step 0, step 1 is the redo tail
/// masks.Push(third);   // the tail is gone: two steps
/// @endcode
/// It takes no lock; its owner chooses the thread.
template <typename T, typename Sub>
class TUndoImpl : public virtual PhotoUtil::ISerializable
{
public:
    static constexpr uint32_t NO_FRAME = 0xFFFFFFFFu;

    class UndoItem : public virtual PhotoUtil::ISerializable
    {
    public:
        UndoItem() = default;
        UndoItem(const T& info, uint32_t frameIndex, std::shared_ptr<Sub> sub)
            : m_info(info), m_sub(std::move(sub)), m_frameIndex(frameIndex)
        {
        }
        UndoItem(const UndoItem&) = default;
        UndoItem(UndoItem&&) = default;
        UndoItem& operator=(const UndoItem&) = default;
        UndoItem& operator=(UndoItem&&) = default;
        ~UndoItem() override = default;

        const T& GetInfo() const { return m_info; }
        T& GetInfo() { return m_info; }
        uint32_t GetFrameIndex() const { return m_frameIndex; }
        void SetFrameIndex(uint32_t frameIndex) { m_frameIndex = frameIndex; }
        const std::shared_ptr<Sub>& GetSub() const { return m_sub; }
        void SetSub(std::shared_ptr<Sub> sub) { m_sub = std::move(sub); }

        void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override
        {
            serializer->Set(SerializeNames::Common::INFO, m_info);
            serializer->Set("FrameIndex", static_cast<uint64_t>(m_frameIndex));
        }

        void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override
        {
            serializer->Get(SerializeNames::Common::INFO, m_info);
            m_frameIndex = static_cast<uint32_t>(serializer->Get("FrameIndex", static_cast<uint64_t>(m_frameIndex)));
        }

    private:
        T m_info{};
        std::shared_ptr<Sub> m_sub;
        uint32_t m_frameIndex = NO_FRAME;
    };

    explicit TUndoImpl(FrameStorage* storage) : m_storage(storage) {}
    TUndoImpl(const TUndoImpl&) = default;
    TUndoImpl& operator=(const TUndoImpl&) = default;
    ~TUndoImpl() override = default;

    /// Drops the redo tail and makes a step without frame or nested stack the
    /// current one.
    virtual bool Push(const T& info)
    {
        m_items.resize(static_cast<size_t>(m_current + 1));
        m_items.emplace_back(info, NO_FRAME, std::shared_ptr<Sub>());
        ++m_current;
        return true;
    }

    /// The first step is the state the history started from: it is never
    /// undone.
    virtual bool CanUndo() const { return m_current > 0; }
    virtual bool CanRedo() const { return static_cast<size_t>(m_current + 1) < m_items.size(); }
    /// Only moves the position; callers ask CanUndo first.
    virtual void Undo() { --m_current; }
    /// Only moves the position; callers ask CanRedo first.
    virtual void Redo() { ++m_current; }
    /// A plain stack cannot go back to a stored state.
    virtual bool Reset(const ResetSettings& /*request*/) { return false; }
    virtual int GetCurrentIndex() const { return m_current; }
    virtual uint64_t GetCount() const { return m_items.size(); }
    virtual void DiscardRedo() { m_items.resize(static_cast<size_t>(m_current + 1)); }

    /// The largest frame index of the steps up to the current one; the redo
    /// tail is not counted, as it is about to be dropped when it matters.
    virtual uint32_t GetMaxFrameIndex() const
    {
        uint32_t result = NO_FRAME;
        for (int i = m_current; i >= 0; --i)
            result = MaxFrameNumber(result, m_items[static_cast<size_t>(i)].GetFrameIndex());
        return result;
    }

    /// Hooks for what a derived stack stores with each step.
    virtual void SerializeItemExtra(const UndoItem& /*item*/,
                                    const boost::intrusive_ptr<PhotoUtil::ISerializer>& /*element*/) const
    {
    }
    virtual void DeserializeItemExtra(UndoItem& /*item*/,
                                      const boost::intrusive_ptr<const PhotoUtil::ISerializer>& /*element*/)
    {
    }

    virtual bool IsCurrent(int index) const { return index == m_current; }

    /// The step at the index; -1 is the current step.
    const UndoItem& GetItem(int index) const { return m_items[static_cast<size_t>(index == -1 ? m_current : index)]; }
    UndoItem& GetItem(int index) { return m_items[static_cast<size_t>(index == -1 ? m_current : index)]; }

    /// "Index" (4294967295 when empty) and the steps, oldest first, under
    /// "Items".
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override
    {
        serializer->Set("Index", static_cast<unsigned int>(m_current));
        const auto items = serializer->CreateCollection("Items");
        for (const UndoItem& item : m_items) {
            const boost::intrusive_ptr<PhotoUtil::ISerializer> element = items->Add();
            item.Serialize(element);
            SerializeItemExtra(item, element);
        }
    }

    /// A node without "Index" or "Items" leaves the stack as it is. An "Index"
    /// that names no stored step throws PhotoCoreException TEMP_STORAGE_ERROR
    /// and leaves the stack as it is too, so that the caller can fall back to a
    /// new session instead of working on a history with no current step.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override
    {
        if (!serializer || !serializer->HasKey("Index") || !serializer->HasKey("Items"))
            return;
        std::vector<UndoItem> items;
        if (const auto stored = serializer->GetCollection("Items")) {
            const uint64_t count = stored->Count();
            items.reserve(static_cast<size_t>(count));
            for (uint64_t i = 0; i < count; ++i) {
                const boost::intrusive_ptr<const PhotoUtil::ISerializer> element = stored->GetItem(i);
                UndoItem item;
                item.Deserialize(element);
                DeserializeItemExtra(item, element);
                items.push_back(std::move(item));
            }
        }
        const int current = static_cast<int>(serializer->Get("Index", NO_FRAME));
        if (current < -1 || static_cast<int64_t>(current) >= static_cast<int64_t>(items.size()))
            boost::throw_exception(PhotoCoreException(TEMP_STORAGE_ERROR), BOOST_CURRENT_LOCATION);
        m_items = std::move(items);
        m_current = current;
    }

protected:
    FrameStorage* GetStorage() const { return m_storage; }
    /// Forgets every step (their frames stay in the storage).
    void Clear()
    {
        m_items.clear();
        m_current = -1;
    }

private:
    std::vector<UndoItem> m_items;
    int m_current = -1;
    FrameStorage* m_storage;
};

} // namespace Orvane::PhotoCore
