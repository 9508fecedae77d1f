// The RAW path as the still-image loader's stream reader takes it: the media
// layer loads both plug-ins by module name, opens a RAW file through the
// parser and decodes it through the decoder its preference names.
#include "ConfBridge/IFormatCodecVideo.h"
#include "CoreRegistry/CoreRegistry.h"
#include "MediaGateway/OpenStreamRaw.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IStreamRaw.h"
#include "ProcBridge/IStreamReaderFactory.h"
#include "ProcBridge/IStreamVideo.h"
#include "ProcBridge/ParserException.h"
#include "TestSupport/RawImages/DngWriter.h"
#include "XylException/Exception.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

using namespace Orvane;

namespace {

class RawPipelineTest : public testing::Test
{
protected:
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::string path = m_dir.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static std::string Dng()
    {
        std::vector<uint8_t> rgb(80 * 60 * 3);
        for (size_t i = 0; i < rgb.size(); ++i)
            rgb[i] = static_cast<uint8_t>(i % 251);
        return Testing::DngWriter::Write(Testing::DngWriter::FromRgb8(80, 60, rgb.data(), 80 * 3));
    }

    QTemporaryDir m_dir;
};

TEST_F(RawPipelineTest, ADngOpensThroughTheParserPlugIn)
{
    const auto stream = Proc::OpenStreamRaw(ioPath(Write("holiday.dng", Dng())), MEDIA_TYPE_VIDEO);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->GetMediaType(), MEDIA_TYPE_VIDEO);
    EXPECT_EQ(stream->GetDuration(), 1000000);
    const auto format = stream->GetFormatCodecBase();
    ASSERT_TRUE(format);
    EXPECT_EQ(format->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    EXPECT_EQ(format->GetContainerName(), "dng");
    EXPECT_EQ(format->GetOriginalDuration(), 1000000);
    const auto* video = dynamic_cast<const Conf::IFormatCodecVideo*>(format.get());
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetWidth(), 80u);
    EXPECT_EQ(video->GetHeight(), 60u);
}

TEST_F(RawPipelineTest, ADngDecodesIntoOneRgbFrameThroughTheDecoderPlugIn)
{
    const auto stream = Proc::OpenStreamRaw(ioPath(Write("holiday.dng", Dng())), MEDIA_TYPE_VIDEO);
    const auto reader = Core::CoreRegistry::Instance().GetStreamReaderFactory()->CreateVideoReader(stream, "");
    ASSERT_TRUE(reader);
    reader->Seek(0, nullptr);
    EXPECT_EQ(reader->GetSeekPosition(), 0);
    const auto frame = reader->ReadVideo();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), 2);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(80, 60, 1, 1));
    EXPECT_EQ(frame->GetTime(), 0);
    EXPECT_EQ(frame->GetDuration(), 1000000);
    EXPECT_FALSE(reader->ReadVideo());
    const auto format = reader->GetFormatCodec();
    EXPECT_EQ(format->GetPixelFormat(), PIX_FMT_RGB24);
    EXPECT_EQ(format->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
}

TEST_F(RawPipelineTest, ATextFileWithARawExtensionIsRefused)
{
    const std::string path = Write("x.nef", "Shopping list: bread, milk, film.\n");
    try {
        Proc::OpenStreamRaw(ioPath(path), MEDIA_TYPE_VIDEO);
        FAIL() << "a text file must not open";
    } catch (const Proc::ParserException& e) {
        EXPECT_EQ(*boost::get_error_info<TagDescription>(e), "Can't open file: unsupported file found");
        ASSERT_NE(boost::get_error_info<Proc::TagTranscodingErrorCode>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<Proc::TagTranscodingErrorCode>(e), 37);
    }
}

} // namespace
