#include "FfmpegShim/AVPacket.h"
#include "MediaKinds/DataPacketFF.h"
#include "ProcBridge/IDataPacket.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;

namespace {

TEST(PacketTest, CreatePacketGivesAZeroedPayloadWithPadding)
{
    AVPacketPtr packet = CreatePacket(5);
    ASSERT_TRUE(packet);
    ASSERT_NE(packet->buf, nullptr);
    EXPECT_EQ(packet->size, 5);
    EXPECT_EQ(packet->data, packet->buf->data);
    EXPECT_EQ(packet->buf->size, 5u);
    for (size_t i = 0; i < 5 + AV_INPUT_BUFFER_PADDING_SIZE; ++i)
        EXPECT_EQ(packet->data[i], 0);
    EXPECT_EQ(CreatePacket(0)->size, 0);
    EXPECT_THROW(CreatePacket(-1), std::length_error);
    EXPECT_THROW(CreatePacket(int64_t(1) << 32), std::length_error);
}

TEST(PacketTest, DataPacketTakesThePacketOverAndDescribesIt)
{
    AVPacketPtr packet = CreatePacket(3);
    packet->data[0] = 42;
    const AVPacket* raw = packet.get();
    const boost::intrusive_ptr<Proc::IDataPacket> data =
        Proc::DataPacketFF::Create(std::move(packet), MEDIA_TYPE_VIDEO, 0, 0, 1000000);
    EXPECT_FALSE(packet);
    EXPECT_EQ(data->GetPacket(), raw);
    EXPECT_EQ(data->GetPacket()->data[0], 42);
    EXPECT_EQ(data->GetMediaType(), MEDIA_TYPE_VIDEO);
    EXPECT_EQ(data->GetTime(), 0);
    EXPECT_EQ(data->GetDuration(), 1000000);
    EXPECT_EQ(data->GetPacket()->duration, 1000000);
    EXPECT_EQ(data->GetStreamIndex(), 0);
    EXPECT_EQ(Proc::DataPacketFF::Create(nullptr, MEDIA_TYPE_VIDEO, 0, 0, 0)->GetPacket(), nullptr);
}

} // namespace
