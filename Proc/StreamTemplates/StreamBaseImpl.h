#pragma once

#include "ConfBridge/IFormatCodec.h"
#include "MediaKinds/MediaType.h"
#include "Proc/StreamTemplates/StreamItem.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IStream.h"
#include "ProcBridge/IStreamVideo.h"
#include "XylException/Exception.h"

#include <boost/intrusive_ptr.hpp>
#include <boost/throw_exception.hpp>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Orvane::Proc {

/// Base of a stream that produces its items from a parent stream: it keeps
/// the parent, the stream lock, a one-item read-ahead slot, the position, the
/// stop flag and the parent's codec id, and implements the stream interface
/// over four hooks of the derived class (DoRead, DoSeek, DoGetSeekPosition,
/// Visit). Duration, stop, reset and visiting are passed on to the parent, so
/// a call on the last stream of a chain reaches every stream of it.
///
/// Reading, reading ahead, seeking and resetting run under the stream lock, a
/// recursive mutex, so a hook may call back into its own stream; Stop may
/// come from another thread at any time.
template <class TParent, class TStream>
class StreamImpl : public virtual TStream
{
public:
    typedef typename StreamItem<TStream>::Type Item;

    /// Throws std::invalid_argument "parentStream is NULL." for an empty
    /// parent.
    explicit StreamImpl(const boost::intrusive_ptr<TParent>& parent) : m_parent(parent)
    {
        if (!m_parent)
            boost::throw_exception(std::invalid_argument("parentStream is NULL.\n" + GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
    }

    int64_t GetDuration() const override { return m_parent->GetDuration(); }

    /// The time of the next item (read ahead and kept for the next read), or
    /// the end of the item read last.
    int64_t GetPosition() override
    {
        const int64_t known = m_position.load();
        if (known != TIME_NONE)
            return known;
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        if (!m_readAhead)
            m_readAhead = DoRead();
        if (m_readAhead)
            m_position = m_readAhead->GetTime();
        return m_position.load();
    }

    boost::intrusive_ptr<IData> Read() override { return ReadVideo(); }

    boost::intrusive_ptr<Item> ReadVideo() override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        boost::intrusive_ptr<Item> item;
        if (m_readAhead)
            item.swap(m_readAhead);
        else
            item = DoRead();
        if (item)
            m_position = item->GetTime() + item->GetDuration();
        return item;
    }

    void Seek(int64_t position, boost::intrusive_ptr<IStream> requester) override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_stopped = false;
        const int64_t duration = GetDuration();
        if (duration != TIME_NONE && position > duration)
            position = duration;
        m_position = TIME_NONE;
        m_readAhead.reset();
        DoSeek(position, std::move(requester));
    }

    int64_t GetSeekPosition() const override { return DoGetSeekPosition(); }

    bool CheckSeek() override { return true; }

    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodecBase() const override
    {
        return TStream::GetFormatCodecBase();
    }

    void Stop() override
    {
        m_stopped = true;
        m_parent->Stop();
    }

    bool IsStopped() const override { return m_stopped.load(); }

    /// Drops the read-ahead item and resets the parent; the position and the
    /// stop flag stay.
    void Reset() override
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_readAhead.reset();
        m_parent->Reset();
    }

    /// This stream first, then the parent's chain.
    void Accept(IStreamVisitor& visitor) override
    {
        Visit(visitor);
        m_parent->Accept(visitor);
    }

protected:
    ~StreamImpl() override = default;

    /// Reports this stream to a visitor.
    virtual void Visit(IStreamVisitor& visitor) = 0;
    /// The next item, empty when there is none; called under the stream lock.
    virtual boost::intrusive_ptr<Item> DoRead() = 0;
    /// Moves to a position; called under the stream lock.
    virtual void DoSeek(int64_t position, boost::intrusive_ptr<IStream> requester) = 0;
    virtual int64_t DoGetSeekPosition() const = 0;

    const boost::intrusive_ptr<TParent>& GetParent() const { return m_parent; }

    /// The parent's codec id, kept once the parent has one;
    /// Conf::IFormatCodec::CODEC_ID_NONE until then.
    std::string GetCodecId() const
    {
        if (m_codecId == Conf::IFormatCodec::CODEC_ID_NONE) {
            const boost::intrusive_ptr<const Conf::IFormatCodec> format = m_parent->GetFormatCodecBase();
            if (format && format->ExistsCodecID())
                m_codecId = format->GetCodecID();
        }
        return m_codecId;
    }

private:
    mutable std::recursive_mutex m_lock;
    mutable std::string m_codecId = Conf::IFormatCodec::CODEC_ID_NONE;
    // Read without the lock by GetPosition once an item has been read.
    std::atomic<int64_t> m_position{TIME_NONE};
    boost::intrusive_ptr<Item> m_readAhead;
    boost::intrusive_ptr<TParent> m_parent;
    std::atomic<bool> m_stopped{false};
};

} // namespace Orvane::Proc
