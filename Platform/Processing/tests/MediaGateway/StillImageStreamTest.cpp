#include "ConfBridge/IFormatCodecVideo.h"
#include "CoreRegistry/RegistryCoreFactories.h"
#include "MediaGateway/OpenStreamRaw.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/IStreamReaderFactory.h"
#include "ProcBridge/IStreamVideo.h"
#include "ProcBridge/InfoCollector.h"
#include "ProcBridge/ParserException.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/MakeBlob.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/Property.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <atomic>
#include <thread>

using namespace Orvane;
using Orvane::Testing::TestFrames;
typedef std::vector<std::vector<uint8_t>> Bytes;

namespace {

std::vector<uint8_t> Encode(const std::string& extension, const cv::Mat& picture, const std::vector<int>& options = {})
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(cv::imencode(extension, picture, bytes, options)) << extension;
    return bytes;
}

boost::intrusive_ptr<const Conf::IFormatCodecVideo> VideoFormat(const boost::intrusive_ptr<Proc::IStreamRaw>& stream)
{
    return boost::intrusive_ptr<const Conf::IFormatCodecVideo>(
        dynamic_cast<const Conf::IFormatCodecVideo*>(stream->GetFormatCodecBase().get()));
}

class StillImageStreamTest : public ::testing::Test
{
protected:
    ioPath Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        QFile file(m_dir.filePath(QString::fromStdString(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return ioPath(file.fileName().toStdString());
    }

    /// The loader's road: seek to 0, ask the seek position, read one frame.
    boost::intrusive_ptr<Proc::IDataVideo> ReadOne(const boost::intrusive_ptr<Proc::IStreamRaw>& raw,
                                                   boost::intrusive_ptr<Proc::IStreamVideo>* reader = nullptr)
    {
        boost::intrusive_ptr<Proc::IStreamVideo> video =
            m_factories.GetStreamReaderFactory()->CreateVideoReader(raw, "");
        video->Seek(0, nullptr);
        EXPECT_EQ(video->GetSeekPosition(), 0);
        boost::intrusive_ptr<Proc::IDataVideo> frame = video->ReadVideo();
        if (reader)
            *reader = video;
        return frame;
    }

    QTemporaryDir m_dir;
    Core::RegistryCoreFactories m_factories;
};

TEST_F(StillImageStreamTest, PngWithAlphaDecodesToExactBgra)
{
    cv::Mat picture(2, 3, CV_8UC4);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.at<cv::Vec4b>(y, x) = cv::Vec4b(uchar(10 * x), uchar(20 * y), 77, uchar(40 * x + 100 * y));
    const ioPath path = Write("alpha.png", Encode(".png", picture));
    const boost::intrusive_ptr<Proc::IStreamRaw> raw = Proc::OpenStreamRaw(path, MEDIA_TYPE_VIDEO);
    ASSERT_TRUE(raw);
    const auto format = VideoFormat(raw);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_PNG);
    EXPECT_EQ(format->GetFrameInfo(), Conf::FrameInfo(3, 2));
    EXPECT_EQ(format->GetContainerName(), "png");
    EXPECT_EQ(format->GetOriginalDuration(), 1000000);

    boost::intrusive_ptr<Proc::IStreamVideo> reader;
    const boost::intrusive_ptr<Proc::IDataVideo> frame = ReadOne(raw, &reader);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(frame->GetTime(), 0);
    EXPECT_EQ(frame->GetDuration(), 1000000);
    EXPECT_EQ(TestFrames::RowsOf(frame),
              (Bytes{{0, 0, 77, 0, 10, 0, 77, 40, 20, 0, 77, 80}, {0, 20, 77, 100, 10, 20, 77, 140, 20, 20, 77, 180}}));
    EXPECT_EQ(reader->GetFormatCodec()->GetPixelFormat(), PIX_FMT_BGRA);
    EXPECT_EQ(reader->GetPosition(), 1000000);
    EXPECT_FALSE(reader->ReadVideo());

    Proc::Visitors::InfoCollector info;
    reader->Accept(info);
    EXPECT_EQ(info.lines, (std::vector<std::string>{"StillImageDecoder: FFMPEG_IMPL", "ParserStream: FFMPEG_IMPL"}));
    EXPECT_EQ(reader->GetStatistic().Count(), 2u);
}

TEST_F(StillImageStreamTest, SixteenBitGreyIsScaledToEightBits)
{
    cv::Mat picture(1, 2, CV_16UC1);
    picture.at<uint16_t>(0, 0) = 65535;
    picture.at<uint16_t>(0, 1) = 257 * 100;
    const boost::intrusive_ptr<Proc::IDataVideo> frame =
        ReadOne(Proc::OpenStreamRaw(Write("deep.png", Encode(".png", picture)), MEDIA_TYPE_VIDEO));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(TestFrames::RowsOf(frame), (Bytes{{255, 100}}));
}

TEST_F(StillImageStreamTest, JpegHeaderGivesSizeAndResolutionWithoutDecoding)
{
    cv::Mat grey(8, 16, CV_8UC1, cv::Scalar(128));
    std::vector<uint8_t> bytes = Encode(".jpg", grey);
    // The JFIF header: units 1 (dots per inch), 300 by 300.
    ASSERT_GT(bytes.size(), 20u);
    ASSERT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 10), "JFIF");
    bytes[13] = 1;
    bytes[14] = 0x01;
    bytes[15] = 0x2C;
    bytes[16] = 0x01;
    bytes[17] = 0x2C;
    const boost::intrusive_ptr<Proc::IStreamRaw> raw = Proc::OpenStreamRaw(Write("grey.jpg", bytes), MEDIA_TYPE_VIDEO);
    const auto format = VideoFormat(raw);
    EXPECT_EQ(format->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_MJPEG);
    EXPECT_EQ(format->GetFrameInfo(), Conf::FrameInfo(16, 8));
    EXPECT_EQ(format->GetPixelFormat(), PIX_FMT_GRAY8);
    EXPECT_EQ(Core::GetValue<int64_t>(format->GetParameters()[Conf::IFormatCodecVideo::TAG_DPI_X]), 300);
    EXPECT_EQ(Core::GetValue<int64_t>(format->GetParameters()[Conf::IFormatCodecVideo::TAG_DPI_Y]), 300);
    const boost::intrusive_ptr<Proc::IDataVideo> frame = ReadOne(raw);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(16, 8));
    EXPECT_EQ(*frame->GetPlane(0).GetOffsetPtr(3, 3), 128);
}

struct HeaderCase
{
    const char* name;
    std::string extension;
    int type;
    std::string codec;
    PixFmt decoded;
};

void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.name;
}

class StillImageFormatTest : public StillImageStreamTest, public ::testing::WithParamInterface<HeaderCase>
{};

TEST_P(StillImageFormatTest, HeaderAndDecodedFrameAgree)
{
    const HeaderCase& c = GetParam();
    if (!cv::haveImageWriter(c.extension))
        GTEST_SKIP() << "OpenCV cannot write " << c.extension;
    const cv::Mat picture(4, 7, c.type, cv::Scalar(30, 60, 90, 255));
    const std::vector<uint8_t> bytes = Encode(c.extension, picture);
    // Read from a file with a misleading name, and from memory.
    const boost::intrusive_ptr<Proc::IStreamRaw> fromFile =
        Proc::OpenStreamRaw(Write(std::string("image") + c.name + ".dat", bytes), MEDIA_TYPE_VIDEO);
    const boost::intrusive_ptr<const IBlob> blob = Testing::MakeBlob(bytes);
    const boost::intrusive_ptr<Proc::IStreamRaw> fromBlob = Proc::OpenStreamRaw(blob, MEDIA_TYPE_VIDEO);
    for (const auto& raw : {fromFile, fromBlob}) {
        const auto format = VideoFormat(raw);
        EXPECT_EQ(format->GetCodecID(), c.codec);
        EXPECT_EQ(format->GetFrameInfo(), Conf::FrameInfo(7, 4));
        const boost::intrusive_ptr<Proc::IDataVideo> frame = ReadOne(raw);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->GetPixFmt(), c.decoded);
        EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(7, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, StillImageFormatTest,
    ::testing::Values(HeaderCase{"Png", ".png", CV_8UC3, Conf::IFormatCodecVideo::CODEC_ID_PNG, PIX_FMT_BGR24},
                      HeaderCase{"Bmp", ".bmp", CV_8UC3, Conf::IFormatCodecVideo::CODEC_ID_BMP, PIX_FMT_BGR24},
                      HeaderCase{"Tiff", ".tiff", CV_8UC3, Conf::IFormatCodecVideo::CODEC_ID_TIFF, PIX_FMT_BGR24},
                      HeaderCase{"TiffAlpha", ".tiff", CV_8UC4, Conf::IFormatCodecVideo::CODEC_ID_TIFF, PIX_FMT_BGRA},
                      HeaderCase{"Webp", ".webp", CV_8UC3, Conf::IFormatCodecVideo::CODEC_ID_WEBP, PIX_FMT_BGR24},
                      HeaderCase{"Pgm", ".pgm", CV_8UC1, Conf::IFormatCodecVideo::CODEC_ID_PGM, PIX_FMT_GRAY8},
                      HeaderCase{"Ppm", ".ppm", CV_8UC3, Conf::IFormatCodecVideo::CODEC_ID_PPM, PIX_FMT_BGR24},
                      HeaderCase{"Jpeg", ".jpg", CV_8UC3, Conf::IFormatCodecVideo::CODEC_ID_MJPEG, PIX_FMT_BGR24}),
    Testing::RowName());

TEST_F(StillImageStreamTest, DamagedHeadersAreRefused)
{
    const std::vector<uint8_t> png = Encode(".png", cv::Mat(2, 2, CV_8UC3, cv::Scalar(1, 2, 3)));
    std::vector<uint8_t> zeroWidth = png;
    zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
    const std::vector<uint8_t> cut(png.begin(), png.begin() + 12);
    const std::vector<uint8_t> jpegStart{0xFF, 0xD8, 0xFF, 0xE0, 0x00};
    for (const auto& bytes : {zeroWidth, cut, jpegStart}) {
        const boost::intrusive_ptr<const IBlob> blob = Testing::MakeBlob(bytes);
        EXPECT_THROW(Proc::OpenStreamRaw(blob, MEDIA_TYPE_VIDEO), Proc::ParserException);
    }
}

TEST_F(StillImageStreamTest, UndecodableContentFailsAtTheRead)
{
    // A valid PNG header followed by garbage: opens, then fails to decode.
    std::vector<uint8_t> bytes = Encode(".png", cv::Mat(2, 2, CV_8UC3, cv::Scalar(1, 2, 3)));
    bytes.resize(40);
    const boost::intrusive_ptr<Proc::IStreamRaw> raw =
        Proc::OpenStreamRaw(Write("broken.png", bytes), MEDIA_TYPE_VIDEO);
    ASSERT_TRUE(raw);
    EXPECT_ANY_THROW(ReadOne(raw));
}

TEST_F(StillImageStreamTest, SeveralThreadsOpenAndDecodeAtOnce)
{
    const std::vector<uint8_t> png = Encode(".png", cv::Mat(3, 5, CV_8UC3, cv::Scalar(7, 8, 9)));
    const ioPath path = Write("shared.png", png);
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 15; ++i) {
                const boost::intrusive_ptr<Proc::IStreamRaw> raw =
                    (t + i) % 2 ? Proc::OpenStreamRaw(path, MEDIA_TYPE_VIDEO)
                                : Proc::OpenStreamRaw(Testing::MakeBlob(png), MEDIA_TYPE_VIDEO);
                boost::intrusive_ptr<Proc::IStreamVideo> video =
                    m_factories.GetStreamReaderFactory()->CreateVideoReader(raw, "");
                video->Seek(0, nullptr);
                const boost::intrusive_ptr<Proc::IDataVideo> frame = video->ReadVideo();
                if (frame && frame->GetFrameInfo() == Conf::FrameInfo(5, 3)
                    && *frame->GetPlane(0).GetOffsetPtr(14, 2) == 9)
                    ++good;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(good.load(), 6 * 15);
}

} // namespace
