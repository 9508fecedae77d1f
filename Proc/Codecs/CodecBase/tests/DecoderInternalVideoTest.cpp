#include "Proc/Codecs/CodecBase/tests/FakeDecoder.h"
#include "TestSupport/Framework/FakePacketStream.h"
#include "TestSupport/Framework/TestFrames.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::TestFrames;

namespace {

TEST(DecoderInternalVideoTest, HoldsEachFrameBackUntilTheNextTellsItsEnd)
{
    Testing::FakeDecoder::Record record;
    Testing::FakeDecoder decoder(record);
    decoder.holdBack = true;
    decoder.frames = {TestFrames::Timed(0, 0), TestFrames::Timed(30000, 0), TestFrames::Timed(100000, 0)};
    const auto packet = Testing::FakePacketStream::MakePacket("x");

    EXPECT_FALSE(decoder.Decode(packet));
    const auto first = decoder.Decode(packet);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTime(), 0);
    EXPECT_EQ(first->GetDuration(), 30000);
    const auto second = decoder.Decode(packet);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetDuration(), 70000);
    // End of input: the last frame lasts one frame period (25 per second).
    const auto last = decoder.Decode({});
    ASSERT_TRUE(last);
    EXPECT_EQ(last->GetTime(), 100000);
    EXPECT_EQ(last->GetDuration(), 40000);
    EXPECT_FALSE(decoder.Decode({}));
}

TEST(DecoderInternalVideoTest, SeekingAndResettingDropTheHeldFrame)
{
    Testing::FakeDecoder::Record record;
    Testing::FakeDecoder decoder(record);
    decoder.holdBack = true;
    const auto packet = Testing::FakePacketStream::MakePacket("x");

    decoder.frames = {TestFrames::Timed(0, 0)};
    decoder.Decode(packet);
    decoder.SetSeekPosition(5000);
    EXPECT_EQ(decoder.GetSeekPosition(), 5000);
    EXPECT_FALSE(decoder.Decode({}));

    decoder.frames = {TestFrames::Timed(0, 0)};
    decoder.Decode(packet);
    decoder.Reset();
    EXPECT_FALSE(decoder.Decode({}));
}

} // namespace
