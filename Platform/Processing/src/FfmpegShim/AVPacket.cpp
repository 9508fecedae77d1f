#include "FfmpegShim/AVPacket.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace Orvane {

void AVPacketDeleter::operator()(AVPacket* packet) const noexcept
{
    if (!packet)
        return;
    if (packet->buf) {
        std::free(packet->buf->data);
        delete packet->buf;
    }
    delete packet;
}

AVPacketPtr CreatePacket(int64_t size)
{
    if (size < 0 || size > INT_MAX - static_cast<int64_t>(AV_INPUT_BUFFER_PADDING_SIZE))
        throw std::length_error("Packet size out of range: " + std::to_string(size));
    AVPacketPtr packet(new AVPacket());
    packet->buf = new AVBufferRef();
    const size_t bytes = static_cast<size_t>(size) + AV_INPUT_BUFFER_PADDING_SIZE;
    packet->buf->data = static_cast<uint8_t*>(std::calloc(bytes, 1));
    if (!packet->buf->data)
        throw std::bad_alloc();
    packet->buf->size = static_cast<size_t>(size);
    packet->data = packet->buf->data;
    packet->size = static_cast<int>(size);
    return packet;
}

} // namespace Orvane
