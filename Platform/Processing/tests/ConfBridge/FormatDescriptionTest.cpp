#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "ConfBridge/RawFormatList.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <set>

using namespace Orvane;

namespace {

TEST(FormatDescriptionTest, FreshDescriptionAnswersDefaults)
{
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
    EXPECT_EQ(codec->GetCodecID(), Conf::IFormatCodec::CODEC_ID_NONE);
    EXPECT_FALSE(codec->ExistsCodecID());
    EXPECT_EQ(codec->GetMediaType(), MEDIA_TYPE_VIDEO);
    EXPECT_EQ(codec->GetPixelFormat(), PIX_FMT_NONE);
    EXPECT_EQ(codec->GetFrameInfo(), Conf::FrameInfo(0, 0, 1, 1));
    EXPECT_EQ(codec->GetOriginalDuration(), Proc::TIME_NONE);
    EXPECT_EQ(codec->GetFrameRate(), boost::rational<int64_t>(0));
    EXPECT_FALSE(codec->IsLossless());
}

TEST(FormatDescriptionTest, FieldsLiveInTheParameterTreeAndCloneIsIndependent)
{
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
    codec->SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    codec->SetContainerName("cr2");
    codec->SetBitrateMode(Conf::IFormatCodec::TAG_BITRATE_MODE_CBR);
    codec->SetBitrate(1234);
    codec->SetFrameRate(boost::rational<int64_t>(1, 1));
    codec->SetImageFlag(true);
    codec->SetMainStream(true);
    codec->SetDefaultStream(true);
    codec->InitByPixelAspect(6000, 4000, 2000, 1000);
    codec->SetOriginalDuration(1000000);
    EXPECT_TRUE(codec->ExistsCodecID());
    EXPECT_EQ(codec->GetFrameInfo(), Conf::FrameInfo(6000, 4000, 2, 1));

    // Another description loaded from the tree carries every field.
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> loaded = Conf::IFormatCodecVideo::Create();
    loaded->SetParameters(codec->GetParameters());
    EXPECT_EQ(loaded->GetCodecID(), Conf::IFormatCodecVideo::CODEC_ID_LIBRAW);
    EXPECT_EQ(loaded->GetContainerName(), "cr2");
    EXPECT_EQ(loaded->GetBitrate(), 1234);
    EXPECT_EQ(loaded->GetFrameRate(), boost::rational<int64_t>(1));
    EXPECT_TRUE(loaded->GetImageFlag());
    EXPECT_EQ(loaded->GetOriginalDuration(), 1000000);

    const boost::intrusive_ptr<Conf::IFormatCodecVideo> clone = codec->Clone();
    EXPECT_EQ(clone->GetRefCount(), 1u);
    clone->SetLossless(true);
    clone->SetPixelFormat(PIX_FMT_RGB24);
    EXPECT_FALSE(codec->IsLossless());
    EXPECT_EQ(codec->GetPixelFormat(), PIX_FMT_NONE);
    EXPECT_EQ(clone->GetFrameInfo(), codec->GetFrameInfo());
}

TEST(FormatDescriptionTest, ZeroAspectTermsBecomeSquarePixels)
{
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
    codec->InitByPixelAspect(10, 20, 0, 3);
    EXPECT_EQ(codec->GetPixelAspectX(), 1u);
    EXPECT_EQ(codec->GetPixelAspectY(), 1u);
}

TEST(FormatDescriptionTest, FileDescriptionKeepsItsTexts)
{
    const boost::intrusive_ptr<Conf::IFormatFile> file = Conf::IFormatFile::Create();
    EXPECT_EQ(file->GetFormatName(), "");
    file->SetFormatName("nef");
    file->SetArtist("Ann");
    file->SetCreationTime("Thu Jan  1 00:00:00 1970\n");
    file->SetFileSize(99);
    EXPECT_EQ(file->GetFormatName(), "nef");
    EXPECT_EQ(file->GetText(Conf::IFormatFile::KEY_ARTIST), "Ann");
    EXPECT_EQ(file->GetText(Conf::IFormatFile::KEY_CREATION_TIME), "Thu Jan  1 00:00:00 1970\n");
    EXPECT_EQ(file->GetText(Conf::IFormatFile::KEY_COMMENT), "");
    EXPECT_EQ(file->GetFileSize(), 99u);
}

TEST(FormatDescriptionTest, RawFormatsAreDistinctLowerCaseExtensions)
{
    const std::vector<std::string>& formats = Conf::GetRawFormatList();
    const std::set<std::string> unique(formats.begin(), formats.end());
    EXPECT_EQ(unique.size(), formats.size());
    for (const char* expected : {"cr2", "nef", "dng", "arw", "raf"})
        EXPECT_EQ(unique.count(expected), 1u) << expected;
    for (const std::string& format : formats) {
        EXPECT_FALSE(format.empty());
        for (char c : format)
            EXPECT_FALSE(c >= 'A' && c <= 'Z') << format;
    }
}

} // namespace
