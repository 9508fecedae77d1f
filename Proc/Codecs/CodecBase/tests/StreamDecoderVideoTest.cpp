#include "Proc/Codecs/CodecBase/StreamDecoderVideo.h"
#include "Proc/Codecs/CodecBase/tests/FakeDecoder.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/FrameTypeCollector.h"
#include "ProcBridge/InfoCollector.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/FakePacketStream.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using testing::ElementsAre;
using Testing::TestFrames;

namespace {

const char* const STATISTIC_NAME =
    "Orvane::Proc::Codec::StreamDecoderImpl<class Orvane::Proc::IStreamVideo>::GetStatistic";

class StreamDecoderVideoTest : public testing::Test
{
protected:
    StreamDecoderVideoTest() : m_packets(new Testing::FakePacketStream)
    {
        boost::intrusive_ptr<Conf::IFormatCodecVideo> format = Conf::IFormatCodecVideo::Create();
        format->SetCodecID("fake");
        format->InitByPixelAspect(2, 2, 1, 1);
        format->SetLossless(true);
        m_packets->format = format;
        m_decoder = new Testing::FakeDecoder(m_record);
        m_owned.reset(m_decoder);
    }

    /// One packet per scripted frame (and the frames for the decoder).
    void Script(std::initializer_list<boost::intrusive_ptr<Proc::IDataVideo>> frames)
    {
        for (const auto& frame : frames) {
            m_packets->packets.push_back(Testing::FakePacketStream::MakePacket("p"));
            m_decoder->frames.push_back(frame);
        }
    }

    boost::intrusive_ptr<Proc::IStreamVideo> Create()
    {
        return Proc::Codec::StreamDecoderVideo::Create(m_packets, m_owned);
    }

    /// Time and duration of every frame the stream gives until its end.
    static std::vector<std::pair<int64_t, int64_t>> ReadAll(const boost::intrusive_ptr<Proc::IStreamVideo>& stream)
    {
        std::vector<std::pair<int64_t, int64_t>> frames;
        while (const auto frame = stream->ReadVideo())
            frames.emplace_back(frame->GetTime(), frame->GetDuration());
        return frames;
    }

    static uint64_t FramesHandedOut(const boost::intrusive_ptr<Proc::IStreamVideo>& stream)
    {
        return static_cast<uint64_t>(
            Core::GetValue<int64_t>(stream->GetStatistic()[STATISTIC_NAME][Core::STATISTICS_COUNT]));
    }

    boost::intrusive_ptr<Testing::FakePacketStream> m_packets;
    Testing::FakeDecoder::Record m_record;
    Testing::FakeDecoder* m_decoder;
    std::unique_ptr<Proc::Codec::DecoderInternalVideo> m_owned;
};

TEST_F(StreamDecoderVideoTest, TheStillImageCaseGivesOneFrameWithoutFiller)
{
    Script({TestFrames::Timed(0, 1000000)});
    const auto stream = Create();
    EXPECT_FALSE(m_owned);
    EXPECT_EQ(m_record.opens, 1);
    EXPECT_EQ(m_record.streamDuration, 1000000);

    const auto frame = stream->ReadVideo();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetTime(), 0);
    EXPECT_EQ(frame->GetDuration(), 1000000);
    const int readsBefore = m_packets->readCalls;
    EXPECT_FALSE(stream->ReadVideo());
    EXPECT_EQ(m_packets->readCalls, readsBefore + 1);
    EXPECT_EQ(FramesHandedOut(stream), 1u);
}

TEST_F(StreamDecoderVideoTest, AGapBeforeTheFirstFrameIsFilledWithCopiesOfIt)
{
    Script({TestFrames::Timed(100000, 40000, 9)});
    const auto stream = Create();
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames;
    while (const auto frame = stream->ReadVideo())
        frames.push_back(frame);
    ASSERT_EQ(frames.size(), 4u);
    const std::vector<std::pair<int64_t, int64_t>> expected = {
        {0, 40000}, {40000, 40000}, {80000, 20000}, {100000, 40000}};
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i]->GetTime(), expected[i].first) << i;
        EXPECT_EQ(frames[i]->GetDuration(), expected[i].second) << i;
        // Fillers show the picture of the frame that follows them.
        EXPECT_EQ(static_cast<const Proc::IDataVideo&>(*frames[i]).GetPlane(0).GetData()[0], 9) << i;
    }
    EXPECT_EQ(FramesHandedOut(stream), 4u);
}

struct GapCase
{
    const char* name;
    int64_t secondTime;
    std::vector<std::pair<int64_t, int64_t>> expected;
};

class StreamDecoderGapTest : public StreamDecoderVideoTest, public testing::WithParamInterface<GapCase>
{};

TEST_P(StreamDecoderGapTest, FillsGapsInStepsOfAtMost40Milliseconds)
{
    Script({TestFrames::Timed(0, 10000), TestFrames::Timed(GetParam().secondTime, 10000)});
    EXPECT_EQ(ReadAll(Create()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StreamDecoderGapTest,
    testing::Values(GapCase{"NoGap", 10000, {{0, 10000}, {10000, 10000}}},
                    GapCase{"Exactly40ms", 50000, {{0, 10000}, {10000, 40000}, {50000, 10000}}},
                    GapCase{"JustOver40ms", 50001, {{0, 10000}, {10000, 40000}, {50000, 1}, {50001, 10000}}},
                    // A frame that starts before the expected time is handed out as it is.
                    GapCase{"Overlap", 5000, {{0, 10000}, {5000, 10000}}}),
    Testing::RowName());

TEST_F(StreamDecoderVideoTest, ATargetAtTheEndReadsNothingAndAnswersTheDuration)
{
    Script({TestFrames::Timed(0, 1000000)});
    const auto stream = Create();
    stream->Seek(5000000, nullptr);
    EXPECT_EQ(m_packets->seekPosition, 1000000);
    const int readsBefore = m_packets->readCalls;
    EXPECT_TRUE(stream->CheckSeek());
    EXPECT_FALSE(stream->ReadVideo());
    EXPECT_EQ(m_packets->readCalls, readsBefore);
    EXPECT_EQ(m_record.decodes, 0);
    EXPECT_EQ(stream->GetSeekPosition(), 1000000);
}

TEST_F(StreamDecoderVideoTest, SeekingPassesTheStreamItselfAsRequesterWhenNoneIsGiven)
{
    const auto stream = Create();
    stream->Seek(0, nullptr);
    EXPECT_EQ(m_packets->lastRequester, static_cast<const Proc::IStream*>(stream.get()));
    const boost::intrusive_ptr<Proc::IStream> other(new Testing::FakePacketStream);
    stream->Seek(0, other);
    EXPECT_EQ(m_packets->lastRequester, other.get());
    m_packets->seekPosition = 123;
    EXPECT_EQ(stream->GetSeekPosition(), 123);
}

struct CheckSeekCase
{
    const char* name;
    int64_t frameTime; // TIME_NONE: no frame at all
    bool expected;
};

class StreamDecoderCheckSeekTest : public StreamDecoderVideoTest, public testing::WithParamInterface<CheckSeekCase>
{};

TEST_P(StreamDecoderCheckSeekTest, TellsWhetherTheSeekLandedAtItsTarget)
{
    if (GetParam().frameTime != Proc::TIME_NONE)
        Script({TestFrames::Timed(GetParam().frameTime, 1000)});
    const auto stream = Create();
    stream->Seek(0, nullptr);
    EXPECT_EQ(stream->CheckSeek(), GetParam().expected);
    EXPECT_THAT(m_record.seekPositions, ElementsAre(0));
    // The frame decoded by the check is the first one read.
    if (GetParam().frameTime != Proc::TIME_NONE) {
        const int decodes = m_record.decodes;
        const auto frames = ReadAll(stream);
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.back().first, GetParam().frameTime);
        EXPECT_EQ(m_record.decodes, decodes);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamDecoderCheckSeekTest,
                         testing::Values(CheckSeekCase{"AtTarget", 0, true}, CheckSeekCase{"HundredAfter", 100, true},
                                         CheckSeekCase{"HundredAndOneAfter", 101, false},
                                         CheckSeekCase{"EndOfInput", Proc::TIME_NONE, true}),
                         Testing::RowName());

TEST_F(StreamDecoderVideoTest, StopEndsAReadAndSeekStartsReadingAgain)
{
    Script({TestFrames::Timed(0, 1000000)});
    const auto stream = Create();
    m_decoder->onDecode = [&] { stream->Stop(); };
    EXPECT_FALSE(stream->ReadVideo());
    EXPECT_TRUE(stream->IsStopped());
    EXPECT_EQ(m_packets->stopCalls, 1);
    m_decoder->onDecode = nullptr;

    stream->Seek(0, nullptr);
    EXPECT_FALSE(stream->IsStopped());
    // The frame decoded before the stop was kept.
    const auto frame = stream->ReadVideo();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetTime(), 0);
}

TEST_F(StreamDecoderVideoTest, ResetForgetsTheBufferButKeepsTheTarget)
{
    Script({TestFrames::Timed(0, 1000, 0), TestFrames::Timed(1000, 1000, 1), TestFrames::Timed(2000, 1000, 2)});
    const auto stream = Create();
    ASSERT_TRUE(stream->ReadVideo());
    // The check buffers the frame of the second packet.
    EXPECT_FALSE(stream->CheckSeek());
    stream->Reset();
    EXPECT_EQ(m_record.resets, 1);
    EXPECT_EQ(m_packets->resetCalls, 1);
    EXPECT_EQ(FramesHandedOut(stream), 1u);
    // The buffered frame is gone and the next time forgotten: reading goes on
    // with the third packet, from the seek target 0.
    const auto frame = stream->ReadVideo();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetTime(), 0);
    EXPECT_EQ(static_cast<const Proc::IDataVideo&>(*frame).GetPlane(0).GetData()[0], 2);
}

TEST_F(StreamDecoderVideoTest, TheOutputFormatIsANewCopyCompletedByTheDecoder)
{
    const auto stream = Create();
    const auto first = stream->GetFormatCodec();
    const auto second = stream->GetFormatCodec();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetPixelFormat(), PIX_FMT_GRAY8);
    EXPECT_FALSE(first->IsLossless());
    EXPECT_EQ(first->GetCodecID(), "fake");
    // The parent's description is left alone.
    EXPECT_TRUE(m_packets->format->IsLossless());
}

TEST_F(StreamDecoderVideoTest, StatisticsAreTheParentsWithOneEntryAdded)
{
    Script({TestFrames::Timed(0, 1000000)});
    const auto stream = Create();
    stream->ReadVideo();
    const Core::Property statistics = stream->GetStatistic();
    EXPECT_TRUE(statistics.ChildExists("FakePacketStream"));
    const Core::Property& entry = statistics[STATISTIC_NAME];
    EXPECT_EQ(Core::GetValue<int64_t>(entry[Core::STATISTICS_VALUE]), 0);
    EXPECT_EQ(Core::GetValue<int64_t>(entry[Core::STATISTICS_COUNT]), 1);
    EXPECT_EQ(entry[Core::PerformanceTimer::IMPL_NAME].GetString(), "FAKE_IMPL");
    EXPECT_EQ(entry[Core::PerformanceTimer::CODEC].GetString(), "fake");
}

TEST_F(StreamDecoderVideoTest, VisitorsMeetThisStreamBeforeTheParent)
{
    const auto stream = Create();
    Proc::Visitors::InfoCollector info;
    stream->Accept(info);
    EXPECT_THAT(info.lines, ElementsAre("StreamDecoderImpl: FAKE_IMPL", "FakePacketStream"));

    Proc::Visitors::FrameTypeCollector types;
    stream->Accept(types);
    EXPECT_THAT(types.frameTypes, ElementsAre(7, 0));

    struct OtherVisitor : Proc::IStreamVisitor
    {
        int GetType() const override { return 2; }
    } other;
    try {
        stream->Accept(other);
        FAIL() << "an unknown visitor must be refused";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unknown visitor type");
    }
}

TEST_F(StreamDecoderVideoTest, APacketStreamOfAnotherMediaTypeLeavesTheDecoderWithTheCaller)
{
    m_packets->mediaType = MEDIA_TYPE_AUDIO;
    try {
        Create();
        FAIL() << "an audio stream must be refused";
    } catch (const Proc::DecoderException& e) {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e),
                  "Media type of input stream is incompatible with video decoder.");
        EXPECT_EQ(*boost::get_error_info<Proc::TagMediaType>(e), MEDIA_TYPE_AUDIO);
    }
    EXPECT_TRUE(m_owned);
    EXPECT_FALSE(m_record.destroyed);
}

struct ConstructionFailure
{
    const char* name;
    const char* description;
};

class StreamDecoderConstructionTest : public StreamDecoderVideoTest,
                                      public testing::WithParamInterface<ConstructionFailure>
{};

TEST_P(StreamDecoderConstructionTest, FailsAndDestroysTheDecoder)
{
    const std::string name = GetParam().name;
    if (name == "NoDecoder")
        m_owned.reset();
    else if (name == "NotAVideoStream")
        m_packets->format.reset();
    else
        m_decoder->openAnswer = false;
    try {
        Create();
        FAIL() << "construction must fail";
    } catch (const Proc::DecoderException& e) {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), GetParam().description);
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
    EXPECT_FALSE(m_owned);
    EXPECT_TRUE(m_record.destroyed);
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamDecoderConstructionTest,
                         testing::Values(ConstructionFailure{"NoDecoder", "Decoder is not created."},
                                         ConstructionFailure{"NotAVideoStream", "Bad Argument"},
                                         ConstructionFailure{"OpenRefused",
                                                             "Can't open decoder for stream specified."}),
                         Testing::RowName());

TEST_F(StreamDecoderVideoTest, AnEmptyParentIsRefusedByTheStreamBase)
{
    std::unique_ptr<Proc::Codec::DecoderInternalVideo> decoder(new Testing::FakeDecoder(m_record));
    EXPECT_THROW(Proc::Codec::StreamDecoderVideo::Create(nullptr, decoder), std::invalid_argument);
    EXPECT_TRUE(m_record.destroyed);
}

TEST_F(StreamDecoderVideoTest, AParentWithoutDurationStillGivesItsFrames)
{
    m_packets->duration = Proc::TIME_NONE;
    Script({TestFrames::Timed(0, 1000), TestFrames::Timed(1000, 1000)});
    const auto stream = Create();
    stream->Seek(0, nullptr);
    EXPECT_TRUE(stream->CheckSeek());
    EXPECT_EQ(ReadAll(stream), (std::vector<std::pair<int64_t, int64_t>>{{0, 1000}, {1000, 1000}}));
}

} // namespace
