#pragma once

#include "MediaKinds/MediaType.h"
#include "ProcFrameworkExport.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Orvane {

/// A block of bytes owned by a packet, laid out like FFmpeg's buffer
/// reference: `data` and `size` describe the whole buffer.
struct AVBufferRef
{
    uint8_t* data = nullptr;
    size_t size = 0;
};

/// One coded packet, laid out like FFmpeg's packet: `data` and `size` are the
/// payload inside the buffer `buf`; times are in microseconds.
struct AVPacket
{
    AVBufferRef* buf = nullptr;
    int64_t pts = Proc::TIME_NONE;
    int64_t dts = Proc::TIME_NONE;
    uint8_t* data = nullptr;
    int size = 0;
    int stream_index = 0;
    int flags = 0;
    int64_t duration = 0;
    int64_t pos = -1;
};

/// Frees a packet made by CreatePacket together with its buffer.
struct PROCFRAMEWORK_EXPORT AVPacketDeleter
{
    void operator()(AVPacket* packet) const noexcept;
};

typedef std::unique_ptr<AVPacket, AVPacketDeleter> AVPacketPtr;

/// Bytes the buffer carries after the payload, all zero, so that readers that
/// look a few bytes ahead stay inside it (FFmpeg's input padding).
constexpr size_t AV_INPUT_BUFFER_PADDING_SIZE = 64;

/// A packet with a zeroed payload of `size` bytes. A size below 0 or above the
/// packet's int range throws std::length_error; memory exhaustion throws
/// std::bad_alloc.
PROCFRAMEWORK_EXPORT AVPacketPtr CreatePacket(int64_t size);

} // namespace Orvane
