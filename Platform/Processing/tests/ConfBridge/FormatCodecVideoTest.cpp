#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <set>

using namespace Orvane;

TEST(FormatCodecVideo, ChangedTreesReadBackAndStayApart)
{
    boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
    ASSERT_TRUE(codec);
    EXPECT_EQ(codec->GetRefCount(), 1u);
    EXPECT_EQ(codec->GetParameters().Count(), 0u);

    Core::Property parameters = codec->GetParameters();
    parameters.SetChild(Conf::IFormatCodec::TAG_QUALITY, 7);
    codec->SetParameters(parameters);
    Core::Property options = codec->GetPrivateOptions();
    options.SetChild("compression_algo", std::string("lzw"));
    codec->SetPrivateOptions(options);

    EXPECT_EQ(Core::GetValue<int>(codec->GetParameters()[Conf::IFormatCodec::TAG_QUALITY]), 7);
    EXPECT_FALSE(codec->GetParameters().ChildExists("compression_algo"));
    EXPECT_EQ(codec->GetPrivateOptions()["compression_algo"].GetString(), "lzw");
    EXPECT_FALSE(codec->GetPrivateOptions().ChildExists(Conf::IFormatCodec::TAG_QUALITY));
}

TEST(FormatCodecVideo, CodecIdsAreDistinctKeys)
{
    const std::set<std::string> ids{
        Conf::IFormatCodec::CODEC_ID_NONE,         Conf::IFormatCodecVideo::CODEC_ID_MJPEG,
        Conf::IFormatCodecVideo::CODEC_ID_PNG,     Conf::IFormatCodecVideo::CODEC_ID_BMP,
        Conf::IFormatCodecVideo::CODEC_ID_DPX,     Conf::IFormatCodecVideo::CODEC_ID_PBM,
        Conf::IFormatCodecVideo::CODEC_ID_PGM,     Conf::IFormatCodecVideo::CODEC_ID_PPM,
        Conf::IFormatCodecVideo::CODEC_ID_PIX,     Conf::IFormatCodecVideo::CODEC_ID_PICTOR,
        Conf::IFormatCodecVideo::CODEC_ID_SUNRAST, Conf::IFormatCodecVideo::CODEC_ID_TIFF,
        Conf::IFormatCodecVideo::CODEC_ID_TARGA,   Conf::IFormatCodecVideo::CODEC_ID_PCX,
        Conf::IFormatCodecVideo::CODEC_ID_XBM,     Conf::IFormatCodecVideo::CODEC_ID_JPEG2000,
        Conf::IFormatCodecVideo::CODEC_ID_GIF,     Conf::IFormatCodecVideo::CODEC_ID_WEBP,
        Conf::IFormatCodecVideo::CODEC_ID_H265};
    EXPECT_EQ(ids.size(), 19u);
    EXPECT_EQ(ids.count(""), 0u);
    EXPECT_FALSE(Conf::IFormatFile::GROUP_ALL_IMAGES.empty());
}
