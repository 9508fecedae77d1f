#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/ImplNames.h"
#include "MediaKinds/DataPacketFF.h"
#include "ProcBridge/DecoderException.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IDecoderCreator.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IStreamVideo.h"
#include "ProcBridge/InfoCollector.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/FakePacketStream.h"
#include "TestSupport/Framework/PluginModule.h"
#include "TestSupport/Framework/RecordingMediaRegistrator.h"
#include "TestSupport/RawImages/DngWriter.h"
#include "XylException/Exception.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

using namespace Orvane;

namespace {

struct Source
{
    uint32_t width;
    uint32_t height;
    std::vector<uint8_t> pixels; // interleaved R, G, B or grey
};

Source Gradient(uint32_t width, uint32_t height, int channels)
{
    Source source{width, height, std::vector<uint8_t>(size_t(width) * height * channels)};
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                source.pixels[(size_t(y) * width + x) * channels + c] =
                    y < 3 ? 255 : static_cast<uint8_t>((x * 200 / width + y * 40 / height + c * 30) % 256);
    return source;
}

std::string ColourDng(const Source& source)
{
    return Testing::DngWriter::Write(
        Testing::DngWriter::FromRgb8(source.width, source.height, source.pixels.data(), source.width * 3));
}

/// Mean absolute difference inside the picture (demosaicing blurs the border).
double MeanDifference(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const Source& source, int channels)
{
    const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*frame).GetPlane(0);
    double sum = 0;
    size_t count = 0;
    for (uint32_t y = 4; y + 2 < source.height; ++y)
        for (uint32_t x = 2; x + 2 < source.width; ++x)
            for (int c = 0; c < channels; ++c) {
                sum += std::abs(int(plane.GetOffsetPtr(x * channels + c, y)[0])
                                - int(source.pixels[(size_t(y) * source.width + x) * channels + c]));
                ++count;
            }
    return sum / count;
}

class RawStillDecoderTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static Testing::RecordingMediaRegistrator registrator;
        static const bool loaded = [] {
            Testing::LoadMediaPluginRegistrator("RawStillDecoder")(&registrator);
            return true;
        }();
        (void)loaded;
        s_registrator = &registrator;
    }

    static boost::intrusive_ptr<Proc::IDecoderCreator> Creator()
    {
        return boost::intrusive_ptr<Proc::IDecoderCreator>(
            dynamic_cast<Proc::IDecoderCreator*>(s_registrator->calls.at(0).creator.get()));
    }

    /// A packet stream of one packet described as width x height.
    static boost::intrusive_ptr<Testing::FakePacketStream> Packets(const std::string& bytes, uint32_t width,
                                                                   uint32_t height)
    {
        boost::intrusive_ptr<Testing::FakePacketStream> packets(new Testing::FakePacketStream);
        boost::intrusive_ptr<Conf::IFormatCodecVideo> format = Conf::IFormatCodecVideo::Create();
        format->SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
        format->InitByPixelAspect(width, height, 1, 1);
        packets->format = format;
        packets->packets.push_back(Testing::FakePacketStream::MakePacket(bytes));
        return packets;
    }

    static boost::intrusive_ptr<Proc::IStreamVideo> Decoder(const boost::intrusive_ptr<Proc::IStreamRaw>& packets)
    {
        return boost::intrusive_ptr<Proc::IStreamVideo>(
            dynamic_cast<Proc::IStreamVideo*>(Creator()->Create(packets, {}).get()));
    }

    static Testing::RecordingMediaRegistrator* s_registrator;
};

Testing::RecordingMediaRegistrator* RawStillDecoderTest::s_registrator = nullptr;

TEST_F(RawStillDecoderTest, RegistersOneCreatorThenItsPreference)
{
    ASSERT_EQ(s_registrator->calls.size(), 2u);
    const auto& registration = s_registrator->calls[0];
    EXPECT_EQ(registration.operation, "RegisterCreator");
    auto* creator = dynamic_cast<Proc::IDecoderCreator*>(registration.creator.get());
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(creator->GetId(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    EXPECT_EQ(creator->GetImplName(), Proc::ImplNames::LIBRAW);
    EXPECT_TRUE(creator->IsAutoSelectable());
    EXPECT_TRUE(creator->IsAvailable());
    EXPECT_EQ(creator->GetRefCount(), 1u);

    const auto& preference = s_registrator->calls[1];
    EXPECT_EQ(preference.operation, "SetPreference");
    EXPECT_EQ(preference.implName, Proc::ImplNames::LIBRAW);
    EXPECT_EQ(preference.rank, 1);
    EXPECT_EQ(preference.codecId, Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
}

TEST_F(RawStillDecoderTest, DevelopsTheOnePacketIntoOneRgbFrame)
{
    const Source source = Gradient(64, 48, 3);
    const auto packets = Packets(ColourDng(source), 64, 48);
    const auto frames = Decoder(packets);

    const auto frame = frames->ReadVideo();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
    EXPECT_EQ(frame->GetTime(), 0);
    EXPECT_EQ(frame->GetDuration(), 1000000);
    EXPECT_LT(MeanDifference(frame, source, 3), 3.0);
    // The end of input gives no frame, however often it is asked.
    EXPECT_FALSE(frames->ReadVideo());
    EXPECT_FALSE(frames->ReadVideo());

    const auto output = frames->GetFormatCodec();
    EXPECT_EQ(output->GetPixelFormat(), PIX_FMT_RGB24);
    EXPECT_EQ(output->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
    EXPECT_FALSE(output->IsLossless());
    EXPECT_EQ(output->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);

    const Core::Property statistics = frames->GetStatistic();
    const Core::Property& entry =
        statistics["Orvane::Proc::Codec::StreamDecoderImpl<class Orvane::Proc::IStreamVideo>::GetStatistic"];
    EXPECT_EQ(Core::GetValue<int64_t>(entry[Core::STATISTICS_COUNT]), 1);
    EXPECT_EQ(entry[Core::PerformanceTimer::IMPL_NAME].GetString(), Proc::ImplNames::LIBRAW);
    EXPECT_EQ(entry[Core::PerformanceTimer::CODEC].GetString(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    EXPECT_TRUE(statistics.ChildExists("FakePacketStream"));
}

TEST_F(RawStillDecoderTest, AMonochromePictureBecomesAGreyFrame)
{
    const Source source = Gradient(64, 48, 1);
    const std::string dng = Testing::DngWriter::Write(
        Testing::DngWriter::FromGray8(source.width, source.height, source.pixels.data(), source.width));
    const auto frames = Decoder(Packets(dng, 64, 48));

    const auto frame = frames->ReadVideo();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
    EXPECT_LT(MeanDifference(frame, source, 1), 3.0);
    EXPECT_EQ(frames->GetFormatCodec()->GetPixelFormat(), PIX_FMT_GRAY8);
}

TEST_F(RawStillDecoderTest, ADevelopedSizeOtherThanDescribedWinsWithAWarning)
{
    const Source source = Gradient(64, 48, 3);
    const auto frames = Decoder(Packets(ColourDng(source), 0, 0));
    // Before decoding, the output follows the description.
    EXPECT_EQ(frames->GetFormatCodec()->GetWidth(), 0u);

    Testing::LogCapture capture(google::GLOG_WARNING);
    const auto frame = frames->ReadVideo();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 64u);
    EXPECT_EQ(frame->GetFrameInfo().height, 48u);
    EXPECT_THAT(capture.Texts(google::GLOG_WARNING),
                testing::ElementsAre("Bitmap sizes different from data in parser"));
    const auto output = frames->GetFormatCodec();
    EXPECT_EQ(output->GetWidth(), 64u);
    EXPECT_EQ(output->GetHeight(), 48u);
}

TEST_F(RawStillDecoderTest, DecodingTheSamePacketAgainGivesTheSameFrame)
{
    const Source source = Gradient(64, 48, 3);
    const auto frames = Decoder(Packets(ColourDng(source), 64, 48));
    const auto first = frames->ReadVideo();
    frames->Seek(0, nullptr);
    EXPECT_TRUE(frames->CheckSeek());
    const auto second = frames->ReadVideo();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    const Proc::Details::PlaneTemplate<1> a = static_cast<const Proc::IDataVideo&>(*first).GetPlane(0);
    const Proc::Details::PlaneTemplate<1> b = static_cast<const Proc::IDataVideo&>(*second).GetPlane(0);
    for (uint32_t y = 0; y < 48; ++y)
        ASSERT_EQ(std::memcmp(a.GetOffsetPtr(0, y), b.GetOffsetPtr(0, y), 64 * 3), 0) << "row " << y;
}

struct DecodeFailure
{
    const char* name;
    const char* content; // "text", "truncated", "no-packet"
    const char* description;
};

class RawStillDecoderFailureTest : public RawStillDecoderTest, public testing::WithParamInterface<DecodeFailure>
{};

TEST_P(RawStillDecoderFailureTest, ThrowsTheFoundationsExceptionAndNoFrame)
{
    const std::string dng = ColourDng(Gradient(64, 48, 3));
    boost::intrusive_ptr<Testing::FakePacketStream> packets = Packets("", 64, 48);
    const std::string content = GetParam().content;
    if (content == "text")
        packets->packets[0] = Testing::FakePacketStream::MakePacket("no camera would write this");
    else if (content == "truncated")
        packets->packets[0] = Testing::FakePacketStream::MakePacket(dng.substr(0, dng.size() - 3000));
    else
        packets->packets[0] = Proc::DataPacketFF::Create(AVPacketPtr(), MEDIA_TYPE_VIDEO, 0, 0, 1000000);
    const auto frames = Decoder(packets);
    try {
        frames->ReadVideo();
        FAIL() << "decoding must fail";
    } catch (const Proc::DecoderException&) {
        FAIL() << "the decoder throws the foundation's exception itself";
    } catch (const Exception& e) {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), GetParam().description);
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawStillDecoderFailureTest,
    testing::Values(DecodeFailure{"NotARawFile", "text", "Error decoding file: failed to open buffer"},
                    DecodeFailure{"TruncatedData", "truncated", "Error decoding file: failed to unpack data"},
                    DecodeFailure{"PacketWithoutData", "no-packet", "Error decoding file: null packet"}),
    Testing::RowName());

TEST_F(RawStillDecoderTest, TellsVisitorsItsImplementationBeforeTheParent)
{
    const auto frames = Decoder(Packets(ColourDng(Gradient(64, 48, 3)), 64, 48));
    Proc::Visitors::InfoCollector info;
    frames->Accept(info);
    EXPECT_THAT(info.lines, testing::ElementsAre("StreamDecoderImpl: " + Proc::ImplNames::LIBRAW, "FakePacketStream"));
}

TEST_F(RawStillDecoderTest, StreamsOnSeveralThreadsDecodeIndependently)
{
    const Source source = Gradient(64, 48, 3);
    const std::string dng = ColourDng(source);
    std::vector<double> differences(4, 255.0);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < differences.size(); ++i)
        threads.emplace_back([&, i] {
            const auto frame = Decoder(Packets(dng, 64, 48))->ReadVideo();
            if (frame)
                differences[i] = MeanDifference(frame, source, 3);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (double difference : differences)
        EXPECT_LT(difference, 3.0);
}

} // namespace
