#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "ConfBridge/RawFormatList.h"
#include "FfmpegShim/AVPacket.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataPacket.h"
#include "ProcBridge/IParser.h"
#include "ProcBridge/IParserCreator.h"
#include "ProcBridge/ParserException.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/FileMediaInput.h"
#include "TestSupport/Framework/PluginModule.h"
#include "TestSupport/Framework/RecordingMediaRegistrator.h"
#include "TestSupport/RawImages/DngWriter.h"
#include "XylException/Exception.h"
#include "XylProperty/Property.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

using namespace Orvane;
using testing::HasSubstr;

namespace {

class RecordingTracker final : public Proc::ICoreTracker
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    struct Report
    {
        EventKind kind;
        std::string message;
        std::string detail;
    };

    void Report(EventKind kind, const std::string& message, const std::string& detail) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reports.push_back({kind, message, detail});
    }

    std::vector<struct Report> reports;

private:
    ~RecordingTracker() override = default;
    RefCountImpl m_refCount;
    std::mutex m_mutex;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

Testing::DngWriter::Picture GreyPicture(uint32_t width = 64, uint32_t height = 48)
{
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint8_t>(i * 7);
    return Testing::DngWriter::FromRgb8(width, height, rgb.data(), width * 3);
}

std::string AsctimeOf(time_t timestamp)
{
    struct tm local = {};
    localtime_r(&timestamp, &local);
    char text[64] = {};
    asctime_r(&local, text);
    return text;
}

class RawStillParserTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static Testing::RecordingMediaRegistrator registrator;
        static const bool loaded = [] {
            Testing::LoadMediaPluginRegistrator("RawStillParser")(&registrator);
            return true;
        }();
        (void)loaded;
        s_registrator = &registrator;
    }

    /// The creator the plug-in registered for a format.
    static boost::intrusive_ptr<Proc::IParserCreator> Creator(const std::string& format)
    {
        for (const auto& call : s_registrator->calls)
            if (call.creator && call.creator->GetId() == format)
                return boost::intrusive_ptr<Proc::IParserCreator>(
                    dynamic_cast<Proc::IParserCreator*>(call.creator.get()));
        return {};
    }

    std::string Path(const std::string& name) const
    {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }

    std::string WriteDng(const std::string& name, const Testing::DngWriter::Picture& picture) const
    {
        WriteFile(Path(name), Testing::DngWriter::Write(picture));
        return Path(name);
    }

    boost::intrusive_ptr<Proc::IParser> Open(const std::string& path,
                                             const boost::intrusive_ptr<Proc::ICoreTracker>& tracker = {}) const
    {
        return Creator("dng")->Create(Testing::FileMediaInput::Create(ioPath(path)), Core::Property(), tracker);
    }

    static Testing::RecordingMediaRegistrator* s_registrator;
    QTemporaryDir m_dir;
};

Testing::RecordingMediaRegistrator* RawStillParserTest::s_registrator = nullptr;

boost::intrusive_ptr<Conf::IFormatCodecVideo> VideoStream(const boost::intrusive_ptr<Proc::IParser>& parser)
{
    return boost::intrusive_ptr<Conf::IFormatCodecVideo>(
        dynamic_cast<Conf::IFormatCodecVideo*>(parser->GetStreamInfo(0).get()));
}

TEST_F(RawStillParserTest, RegistersOneLibRawCreatorPerRawFormatInListOrder)
{
    const std::vector<std::string>& formats = Conf::GetRawFormatList();
    ASSERT_EQ(s_registrator->calls.size(), formats.size());
    for (size_t i = 0; i < formats.size(); ++i) {
        SCOPED_TRACE(formats[i]);
        const auto& call = s_registrator->calls[i];
        EXPECT_EQ(call.operation, "RegisterCreator");
        auto* creator = dynamic_cast<Proc::IParserCreator*>(call.creator.get());
        ASSERT_NE(creator, nullptr);
        EXPECT_EQ(creator->GetId(), formats[i]);
        EXPECT_EQ(creator->GetImplName(), Conf::IFormatFile::PARSER_LIBRAW_IMPL);
        EXPECT_TRUE(creator->IsAvailable());
        // Only the registrator holds the creator beside this test's record.
        EXPECT_EQ(creator->GetRefCount(), 1u);
    }
}

TEST_F(RawStillParserTest, DescribesTheStreamOfADng)
{
    Testing::DngWriter::Picture picture = GreyPicture();
    const std::string path = WriteDng("IMG_0001.DNG", picture);
    const auto parser = Open(path);

    const auto stream = VideoStream(parser);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    EXPECT_EQ(stream->GetContainerName(), "dng");
    EXPECT_FALSE(stream->GetGlobalHeader());
    EXPECT_EQ(stream->GetBitrateMode(), Conf::IFormatCodec::TAG_BITRATE_MODE_CBR);
    EXPECT_EQ(stream->GetBitrate(), static_cast<int64_t>(std::filesystem::file_size(path)));
    EXPECT_EQ(stream->GetFrameRate(), boost::rational<int64_t>(1, 1));
    EXPECT_TRUE(stream->GetImageFlag());
    EXPECT_TRUE(stream->IsMainStream());
    EXPECT_TRUE(stream->IsDefaultStream());
    EXPECT_EQ(stream->GetFrameInfo(), Conf::FrameInfo(64, 48, 1, 1));
    EXPECT_EQ(stream->GetOriginalDuration(), 1000000);

    EXPECT_EQ(parser->GetDuration(), 1000000);
    EXPECT_EQ(parser->GetTimeScale(), 1000000);
    EXPECT_EQ(parser->GetSourceSize(), std::filesystem::file_size(path));
    EXPECT_EQ(parser->GetStreamsCount(), 1u);
    EXPECT_EQ(parser->GetFramesCount(), 1u);
    EXPECT_EQ(parser->GetDefaultStreamIndex(), 0u);
    const Core::Property source = parser->GetSourceProperty();
    EXPECT_EQ(source.Name(), "Source");
    EXPECT_EQ(source.GetString(), path);
}

TEST_F(RawStillParserTest, DescribesTheFileWithLibRawsMetadata)
{
    Testing::DngWriter::Picture picture = GreyPicture();
    picture.artist = "Ada Lovelace";
    picture.description = "Harbour at dusk";
    picture.dateTime = "2020:05:17 10:20:30";
    const std::string path = WriteDng("harbour.dng", picture);
    const auto format = Open(path)->GetFormatInfo();
    ASSERT_TRUE(format);

    struct tm shot = {};
    shot.tm_year = 120;
    shot.tm_mon = 4;
    shot.tm_mday = 17;
    shot.tm_hour = 10;
    shot.tm_min = 20;
    shot.tm_sec = 30;
    shot.tm_isdst = -1;
    const std::string expectedTime = AsctimeOf(mktime(&shot));

    EXPECT_EQ(format->GetFormatName(), "dng");
    EXPECT_EQ(format->GetText(Conf::IFormatFile::KEY_ARTIST), "Ada Lovelace");
    EXPECT_EQ(format->GetText(Conf::IFormatFile::KEY_COMMENT), "Harbour at dusk");
    EXPECT_EQ(format->GetText(Conf::IFormatFile::KEY_CREATION_TIME), expectedTime);
    EXPECT_EQ(format->GetText(Conf::IFormatFile::KEY_CREATION_TIME).back(), '\n');
    EXPECT_EQ(format->GetText(Conf::IFormatFile::KEY_FILENAME), path);
    EXPECT_EQ(format->GetText(Conf::IFormatFile::KEY_FILE_EXTENSION), "dng");
    EXPECT_EQ(format->GetFileSize(), std::filesystem::file_size(path));
    for (const std::string& key :
         {Conf::IFormatFile::KEY_TITLE, Conf::IFormatFile::KEY_ALBUM, Conf::IFormatFile::KEY_COPYRIGHT,
          Conf::IFormatFile::KEY_DATE, Conf::IFormatFile::KEY_ORVANE_SPECIFIC_METADATA})
        EXPECT_EQ(format->GetText(key), "") << key;
}

TEST_F(RawStillParserTest, AFileWithoutShootingTimeGetsTheTextOfTimeZero)
{
    const std::string path = WriteDng("plain.dng", GreyPicture());
    const auto format = Open(path)->GetFormatInfo();
    EXPECT_EQ(format->GetText(Conf::IFormatFile::KEY_CREATION_TIME), AsctimeOf(0));
    EXPECT_EQ(format->GetText(Conf::IFormatFile::KEY_ARTIST), "");
    EXPECT_EQ(format->GetText(Conf::IFormatFile::KEY_COMMENT), "");
}

struct GeometryCase
{
    const char* name;
    uint16_t orientation;
    double scaleX;
    double scaleY;
    Conf::FrameInfo expected;
};

class RawStillParserGeometryTest : public RawStillParserTest, public testing::WithParamInterface<GeometryCase>
{};

TEST_P(RawStillParserGeometryTest, PublishesTheDevelopedSizeAndPixelAspect)
{
    Testing::DngWriter::Picture picture = GreyPicture();
    picture.orientation = GetParam().orientation;
    picture.defaultScaleX = GetParam().scaleX;
    picture.defaultScaleY = GetParam().scaleY;
    const auto stream = VideoStream(Open(WriteDng("geometry.dng", picture)));
    EXPECT_EQ(stream->GetFrameInfo(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RawStillParserGeometryTest,
                         testing::Values(GeometryCase{"Upright", 1, 1.0, 1.0, Conf::FrameInfo(64, 48, 1, 1)},
                                         // LibRaw turns the picture itself: the size is the turned one.
                                         GeometryCase{"QuarterTurn", 6, 1.0, 1.0, Conf::FrameInfo(48, 64, 1, 1)},
                                         GeometryCase{"WidePixels", 1, 1.5, 1.0, Conf::FrameInfo(96, 48, 3, 2)},
                                         GeometryCase{"TallPixels", 1, 1.0, 2.0, Conf::FrameInfo(64, 96, 1, 2)}),
                         Testing::RowName());

TEST_F(RawStillParserTest, HandsTheWholeFileOutOnceUntilSeekingToZero)
{
    const std::string path = WriteDng("packet.dng", GreyPicture());
    const std::string bytes = ReadFile(path);
    const auto parser = Open(path);

    const auto first = parser->ReadDataPacket();
    ASSERT_TRUE(first);
    ASSERT_NE(first->GetPacket(), nullptr);
    ASSERT_EQ(static_cast<size_t>(first->GetPacket()->size), bytes.size());
    EXPECT_EQ(std::memcmp(first->GetPacket()->data, bytes.data(), bytes.size()), 0);
    EXPECT_EQ(first->GetMediaType(), MEDIA_TYPE_VIDEO);
    EXPECT_EQ(first->GetStreamIndex(), 0);
    EXPECT_EQ(first->GetTime(), 0);
    EXPECT_EQ(first->GetDuration(), 1000000);

    EXPECT_FALSE(parser->ReadDataPacket());

    parser->Seek(7, 0);
    const auto again = parser->ReadDataPacket();
    ASSERT_TRUE(again);
    EXPECT_EQ(static_cast<size_t>(again->GetPacket()->size), bytes.size());
}

TEST_F(RawStillParserTest, SeekingElsewhereThanZeroFailsAndKeepsTheStreamWhereItWas)
{
    const auto parser = Open(WriteDng("seek.dng", GreyPicture()));
    ASSERT_TRUE(parser->ReadDataPacket());
    try {
        parser->Seek(0, 500000);
        FAIL() << "seeking to 0.5 s must fail";
    } catch (const Proc::ParserException& e) {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e),
                  "Seek error: seeking over image sources is not implemented");
    }
    EXPECT_FALSE(parser->ReadDataPacket());
}

struct FailureCase
{
    const char* name;
    const char* fileName;
    /// The bytes: "text", "short-text", "truncated-header" or "truncated-data".
    const char* content;
    const char* description;
    const char* report;
    /// Expected detail, "%code" for the LibRaw code in decimal.
    const char* detail;
    bool unsupported;
};

class RawStillParserFailureTest : public RawStillParserTest, public testing::WithParamInterface<FailureCase>
{};

TEST_P(RawStillParserFailureTest, ReportsToTheTrackerAndThrows)
{
    const FailureCase& failure = GetParam();
    const std::string dng = Testing::DngWriter::Write(GreyPicture());
    std::string bytes = "This is only a text file that pretends to be a camera RAW file.\n";
    if (std::string(failure.content) == "short-text")
        bytes = "milk, bread\n";
    else if (std::string(failure.content) == "truncated-header")
        bytes = dng.substr(0, 200);
    else if (std::string(failure.content) == "truncated-data")
        bytes = dng.substr(0, dng.size() - 3000);
    WriteFile(Path(failure.fileName), bytes);

    boost::intrusive_ptr<RecordingTracker> tracker(new RecordingTracker);
    try {
        Open(Path(failure.fileName), tracker);
        FAIL() << "opening must fail";
    } catch (const Proc::ParserException& e) {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), failure.description);
        EXPECT_EQ(*boost::get_error_info<TagFilename>(e), Path(failure.fileName));
        EXPECT_NE(boost::get_error_info<TagCallStack>(e), nullptr);
        const auto* transcoding = boost::get_error_info<Proc::TagTranscodingErrorCode>(e);
        const int* system = boost::get_error_info<TagSystemErrorCode>(e);
        if (failure.unsupported) {
            ASSERT_NE(transcoding, nullptr);
            EXPECT_EQ(*transcoding, 37);
            EXPECT_EQ(system, nullptr);
        } else {
            EXPECT_EQ(transcoding, nullptr);
            ASSERT_NE(system, nullptr);
            EXPECT_LT(*system, 0);
        }
        ASSERT_EQ(tracker->reports.size(), 1u);
        EXPECT_EQ(tracker->reports[0].kind, Proc::ICoreTracker::CORE_EXCEPTION_FILE_OPEN);
        EXPECT_EQ(tracker->reports[0].message, failure.report);
        const std::string detail =
            std::string(failure.detail) == "%code" && system ? std::to_string(*system) : std::string(failure.detail);
        EXPECT_EQ(tracker->reports[0].detail, detail);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RawStillParserFailureTest,
    testing::Values(FailureCase{"TextFile", "x.nef", "text", "Can't open file: unsupported file found",
                                "Can't open file: unsupported file extension .nef found", "RawStillParser", true},
                    // Shorter than the header LibRaw identifies files by.
                    FailureCase{"ShortTextFile", "y.nef", "short-text", "Can't open file: unsupported file found",
                                "Can't open file: unsupported file extension .nef found", "RawStillParser", true},
                    FailureCase{"UpperCaseExtension", "X.NEF", "text", "Can't open file: unsupported file found",
                                "Can't open file: unsupported file extension .nef found", "RawStillParser", true},
                    FailureCase{"TruncatedHeader", "cut.dng", "truncated-header", "Error opening file (open_file)",
                                "Error opening file (open_file)", "%code", false},
                    FailureCase{"TruncatedData", "short.dng", "truncated-data", "Error opening file (unpack)",
                                "Error opening file (unpack)", ".dng", false}),
    Testing::RowName());

TEST_F(RawStillParserTest, AnUnsupportedFileWithoutTrackerStillThrows)
{
    WriteFile(Path("notes.cr2"), "plain text");
    EXPECT_THROW(Open(Path("notes.cr2")), Proc::ParserException);
}

TEST_F(RawStillParserTest, AFileWithoutExtensionOpensWithAnEmptyContainerName)
{
    const std::string path = WriteDng("picture", GreyPicture());
    const auto parser = Open(path);
    EXPECT_EQ(VideoStream(parser)->GetContainerName(), "");
    EXPECT_EQ(parser->GetFormatInfo()->GetFormatName(), "");
    EXPECT_EQ(parser->GetFormatInfo()->GetText(Conf::IFormatFile::KEY_FILE_EXTENSION), "");
}

TEST_F(RawStillParserTest, RefusesToReadAFileLargerThanLibRawBuffersIntoMemory)
{
    // A valid DNG padded (sparsely) to one byte over the limit.
    const std::string path = WriteDng("huge.dng", GreyPicture());
    std::filesystem::resize_file(path, 262144001);
    const auto parser = Open(path);
    EXPECT_EQ(parser->GetSourceSize(), 262144001u);
    try {
        parser->ReadDataPacket();
        FAIL() << "reading must fail";
    } catch (const Proc::ParserException& e) {
        EXPECT_THAT(*boost::get_error_info<TagDescription>(e), HasSubstr("Error reading file"));
    }
}

TEST_F(RawStillParserTest, ParsersOnSeveralThreadsKeepTheirOwnCreationTimes)
{
    constexpr int THREADS = 8;
    std::vector<std::string> paths;
    std::vector<std::string> expected;
    for (int i = 0; i < THREADS; ++i) {
        Testing::DngWriter::Picture picture = GreyPicture();
        picture.dateTime =
            "2019:0" + std::to_string(1 + i) + ":1" + std::to_string(i) + " 0" + std::to_string(i) + ":00:00";
        paths.push_back(WriteDng("thread" + std::to_string(i) + ".dng", picture));
        expected.push_back(Open(paths.back())->GetFormatInfo()->GetText(Conf::IFormatFile::KEY_CREATION_TIME));
    }
    std::vector<std::string> seen(THREADS);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 5; ++round) {
                const std::string text = Open(paths[i])->GetFormatInfo()->GetText(Conf::IFormatFile::KEY_CREATION_TIME);
                if (text != expected[i])
                    seen[i] = text;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < THREADS; ++i)
        EXPECT_EQ(seen[i], "") << "thread " << i;
    EXPECT_NE(expected[0], expected[1]);
}

} // namespace
