#pragma once

#include "FfmpegShim/AVFrame.h"

#include <utility>

namespace Orvane::Proc {

/// The owner of one AVFrame: frees it when destroyed, unless it was only
/// lent. Movable, not copyable.
class SafeFrame
{
public:
    SafeFrame() = default;
    /// Holds `frame`; `owned` frames were made with new and are deleted.
    explicit SafeFrame(AVFrame* frame, bool owned = true) : m_frame(frame), m_owned(owned) {}
    SafeFrame(SafeFrame&& other) noexcept
        : m_frame(std::exchange(other.m_frame, nullptr)), m_owned(std::exchange(other.m_owned, false))
    {
    }
    SafeFrame& operator=(SafeFrame&& other) noexcept
    {
        if (this != &other) {
            Free();
            m_frame = std::exchange(other.m_frame, nullptr);
            m_owned = std::exchange(other.m_owned, false);
        }
        return *this;
    }
    SafeFrame(const SafeFrame&) = delete;
    SafeFrame& operator=(const SafeFrame&) = delete;
    ~SafeFrame() { Free(); }

    AVFrame* Get() const { return m_frame; }
    AVFrame* operator->() const { return m_frame; }
    explicit operator bool() const { return m_frame != nullptr; }

private:
    void Free()
    {
        if (m_owned)
            delete m_frame;
        m_frame = nullptr;
    }

    AVFrame* m_frame = nullptr;
    bool m_owned = false;
};

} // namespace Orvane::Proc
