#include "Proc/StreamTemplates/StreamBaseImpl.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/InfoCollector.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/FakePacketStream.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/Property.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

using namespace Orvane;
using testing::ElementsAre;
using Testing::TestFrames;

namespace {

// A stream over the base whose hooks hand out scripted frames and record
// their calls.
class ScriptedStream final : public Proc::StreamImpl<Proc::IStreamRaw, Proc::IStreamVideo>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ScriptedStream(const boost::intrusive_ptr<Proc::IStreamRaw>& parent) : StreamImpl(parent) {}

    void Prepare() override {}
    Core::Property GetProperties() const override { return Core::Property(""); }
    Core::Property GetStatistic() const override { return Core::Property(""); }
    boost::intrusive_ptr<Conf::IFormatCodecVideo> GetFormatCodec() const override { return format; }
    std::string CodecId() const { return GetCodecId(); }

    std::deque<boost::intrusive_ptr<Proc::IDataVideo>> frames;
    boost::intrusive_ptr<Conf::IFormatCodecVideo> format;
    int reads = 0;
    std::vector<int64_t> seeks;
    std::vector<std::string>* order = nullptr;

protected:
    void Visit(Proc::IStreamVisitor& visitor) override
    {
        if (auto* info = dynamic_cast<Proc::Visitors::InfoCollector*>(&visitor))
            info->lines.push_back("ScriptedStream");
    }
    boost::intrusive_ptr<Proc::IDataVideo> DoRead() override
    {
        ++reads;
        if (frames.empty())
            return {};
        auto frame = frames.front();
        frames.pop_front();
        return frame;
    }
    void DoSeek(int64_t position, boost::intrusive_ptr<Proc::IStream>) override { seeks.push_back(position); }
    int64_t DoGetSeekPosition() const override { return 42; }

private:
    ~ScriptedStream() override = default;
    RefCountImpl m_refCount;
};

class StreamBaseImplTest : public testing::Test
{
protected:
    StreamBaseImplTest() : m_parent(new Testing::FakePacketStream), m_stream(new ScriptedStream(m_parent)) {}

    boost::intrusive_ptr<Testing::FakePacketStream> m_parent;
    boost::intrusive_ptr<ScriptedStream> m_stream;
};

TEST(StreamBaseImplConstructionTest, AnEmptyParentIsRefused)
{
    try {
        boost::intrusive_ptr<ScriptedStream> stream(new ScriptedStream(nullptr));
        FAIL() << "an empty parent must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).rfind("parentStream is NULL.\n", 0), 0u) << e.what();
    }
}

TEST_F(StreamBaseImplTest, PositionReadsAheadOnceAndTheNextReadTakesThatItem)
{
    m_stream->frames = {TestFrames::Timed(100, 50), TestFrames::Timed(150, 50)};
    EXPECT_EQ(m_stream->GetPosition(), 100);
    EXPECT_EQ(m_stream->reads, 1);
    const auto first = m_stream->ReadVideo();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTime(), 100);
    EXPECT_EQ(m_stream->reads, 1);
    EXPECT_EQ(m_stream->GetPosition(), 150);
    EXPECT_EQ(m_stream->reads, 1);
    EXPECT_TRUE(m_stream->Read());
    EXPECT_EQ(m_stream->GetPosition(), 200);
}

TEST_F(StreamBaseImplTest, PositionIsUnknownWhileNothingCanBeRead)
{
    EXPECT_EQ(m_stream->GetPosition(), Proc::TIME_NONE);
    EXPECT_EQ(m_stream->GetPosition(), Proc::TIME_NONE);
    EXPECT_EQ(m_stream->reads, 2);
    EXPECT_FALSE(m_stream->ReadVideo());
}

struct SeekCase
{
    const char* name;
    int64_t duration;
    int64_t position;
    int64_t expected;
};

class StreamBaseSeekTest : public StreamBaseImplTest, public testing::WithParamInterface<SeekCase>
{};

TEST_P(StreamBaseSeekTest, ClampsToAKnownDurationAndForgetsThePosition)
{
    m_parent->duration = GetParam().duration;
    m_stream->frames = {TestFrames::Timed(0, 10)};
    m_stream->GetPosition();
    m_stream->Seek(GetParam().position, nullptr);
    EXPECT_THAT(m_stream->seeks, ElementsAre(GetParam().expected));
    // The read-ahead item was dropped and the position forgotten.
    EXPECT_EQ(m_stream->GetPosition(), Proc::TIME_NONE);
    EXPECT_EQ(m_stream->GetSeekPosition(), 42);
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamBaseSeekTest,
                         testing::Values(SeekCase{"Inside", 1000, 500, 500}, SeekCase{"BeyondTheEnd", 1000, 5000, 1000},
                                         SeekCase{"NoDuration", Proc::TIME_NONE, 5000, 5000}),
                         Testing::RowName());

TEST_F(StreamBaseImplTest, StopReachesTheParentAndOnlySeekClearsIt)
{
    EXPECT_FALSE(m_stream->IsStopped());
    m_stream->Stop();
    EXPECT_TRUE(m_stream->IsStopped());
    EXPECT_EQ(m_parent->stopCalls, 1);
    m_stream->Reset();
    EXPECT_TRUE(m_stream->IsStopped());
    m_stream->Seek(0, nullptr);
    EXPECT_FALSE(m_stream->IsStopped());
}

TEST_F(StreamBaseImplTest, ResetDropsTheReadAheadItemButKeepsThePosition)
{
    m_stream->frames = {TestFrames::Timed(100, 50), TestFrames::Timed(300, 50)};
    EXPECT_EQ(m_stream->GetPosition(), 100);
    m_stream->Reset();
    EXPECT_EQ(m_parent->resetCalls, 1);
    EXPECT_EQ(m_stream->GetPosition(), 100);
    const auto next = m_stream->ReadVideo();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetTime(), 300);
}

TEST_F(StreamBaseImplTest, VisitorsMeetThisStreamFirst)
{
    Proc::Visitors::InfoCollector info;
    m_stream->Accept(info);
    EXPECT_THAT(info.lines, ElementsAre("ScriptedStream", "FakePacketStream"));
    EXPECT_EQ(m_parent->acceptCalls, 1);
}

TEST_F(StreamBaseImplTest, TheBaseCheckSeekAndDurationComeWithoutWork)
{
    m_parent->duration = 777;
    EXPECT_TRUE(m_stream->CheckSeek());
    EXPECT_EQ(m_stream->reads, 0);
    EXPECT_EQ(m_stream->GetDuration(), 777);
}

TEST_F(StreamBaseImplTest, TheParentsCodecIdIsKeptOnceKnown)
{
    EXPECT_EQ(m_stream->CodecId(), Conf::IFormatCodec::CODEC_ID_NONE);
    boost::intrusive_ptr<Conf::IFormatCodecVideo> format = Conf::IFormatCodecVideo::Create();
    m_parent->format = format;
    EXPECT_EQ(m_stream->CodecId(), Conf::IFormatCodec::CODEC_ID_NONE);
    format->SetCodecID("png");
    EXPECT_EQ(m_stream->CodecId(), "png");
    const int asked = m_parent->formatCalls;
    format->SetCodecID("tiff");
    EXPECT_EQ(m_stream->CodecId(), "png");
    EXPECT_EQ(m_parent->formatCalls, asked);
}

TEST_F(StreamBaseImplTest, TheFormatCodecBaseIsTheStreamsOwnDescription)
{
    m_stream->format = Conf::IFormatCodecVideo::Create();
    m_stream->format->SetCodecID("mine");
    EXPECT_EQ(m_stream->GetFormatCodecBase()->GetCodecID(), "mine");
}

} // namespace
