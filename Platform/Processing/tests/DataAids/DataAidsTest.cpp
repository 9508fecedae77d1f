#include "DataAids/BlobFF.h"
#include "DataAids/FormatGroups.h"
#include "DataAids/IDataBlob.h"
#include "DataAids/IDataHelper.h"
#include "DataAids/IEncodingStream.h"
#include "DataAids/IPreset.h"
#include "DataAids/StreamOneFrameVideo.h"
#include "MediaGateway/DecodeStillImage.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "CoreRegistry/CoreRegistry.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICodecFactory.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEncoder.h"
#include "ProcBridge/ProcException.h"
#include "XylProperty/Property.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace Orvane;

namespace {

Core::Property CodecTree(const std::string& text)
{
    return Conf::CreateDataHelper(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, text)->GetProperty();
}

TEST(DataHelper, ReadsTheCodecIdAndItsOptions)
{
    const Core::Property tree = CodecTree(" mjpeg ; quality=3;note = a b ");
    EXPECT_EQ(Core::GetValue<std::string>(tree[Conf::IFormatCodec::TAG_CODEC_ID]), "mjpeg");
    EXPECT_EQ(Core::GetValue<int64_t>(tree[Conf::IFormatCodec::TAG_QUALITY]), 3);
    EXPECT_EQ(Core::GetValue<std::string>(tree["note"]), "a b");

    auto format = Conf::IFormatCodecVideo::Create();
    format->SetParameters(tree);
    EXPECT_EQ(format->GetCodecID(), "mjpeg");
    EXPECT_EQ(format->GetMediaType(), MEDIA_TYPE_VIDEO);
}

TEST(DataHelper, RefusesWhatItCannotRead)
{
    EXPECT_THROW(CodecTree(""), Proc::ProcException);
    EXPECT_THROW(CodecTree(";quality=2"), Proc::ProcException);
    EXPECT_THROW(CodecTree("png;quality"), Proc::ProcException);
    EXPECT_THROW(Conf::CreateDataHelper("other_key", "png"), std::invalid_argument);
}

TEST(BlobFF, HoldsItsOwnCopy)
{
    uint8_t bytes[] = {1, 2, 3};
    auto blob = Proc::BlobFF::Create(bytes, 3);
    bytes[0] = 9;
    ASSERT_EQ(blob->GetSize(), 3u);
    EXPECT_EQ(blob->GetData()[0], 1);
    EXPECT_EQ(Proc::BlobFF::Create(nullptr, 0)->GetSize(), 0u);
    EXPECT_THROW(Proc::BlobFF::Create(nullptr, 1), std::invalid_argument);
}

TEST(BlobFF, TakesOverAVectorWithoutCopyingIt)
{
    std::vector<uint8_t> bytes{1, 2, 3};
    const uint8_t* const held = bytes.data();
    auto blob = Proc::BlobFF::Create(std::move(bytes));
    ASSERT_EQ(blob->GetSize(), 3u);
    EXPECT_EQ(blob->GetData(), held);
    EXPECT_EQ(Proc::BlobFF::Create(std::vector<uint8_t>())->GetSize(), 0u);
}

boost::intrusive_ptr<Proc::IDataVideo> Gradient(PixFmt format)
{
    auto frame = Proc::DataVideoFF::Create(format, Conf::FrameInfo(5, 4));
    auto plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < plane.GetWidth(); ++x)
            plane.GetOffsetPtr(x, y)[0] = static_cast<uint8_t>(10 * y + x);
    frame->SetTime(7);
    return frame;
}

TEST(StreamOneFrameVideo, GivesTheFrameOnceAndDescribesIt)
{
    auto frame = Gradient(PIX_FMT_BGRA);
    auto stream = Proc::StreamOneFrameVideo::Create(frame);
    EXPECT_EQ(stream->GetFormatCodec()->GetFrameInfo(), frame->GetFrameInfo());
    EXPECT_EQ(stream->GetFormatCodec()->GetPixelFormat(), PIX_FMT_BGRA);
    EXPECT_EQ(stream->ReadVideo(), frame);
    EXPECT_FALSE(stream->ReadVideo());
    stream->Reset();
    EXPECT_EQ(stream->ReadVideo(), frame);
    EXPECT_THROW(Proc::StreamOneFrameVideo::Create(nullptr), std::invalid_argument);
}

boost::intrusive_ptr<IBlob> Encode(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const std::string& codec)
{
    auto stream = Proc::CreateEncodingStream(Core::CoreRegistry::Instance().GetCodecFactory(),
                                             Proc::StreamOneFrameVideo::Create(frame), CodecTree(codec));
    auto unit = stream->ReadData();
    EXPECT_TRUE(unit);
    EXPECT_FALSE(stream->ReadData()) << "one frame, one file";
    return unit ? unit->GetBlob() : nullptr;
}

QImage Decode(const boost::intrusive_ptr<IBlob>& blob)
{
    return QImage::fromData(blob->GetData(), static_cast<int>(blob->GetSize()));
}

TEST(EncodingStream, PngKeepsEveryPixel)
{
    const QImage image = Decode(Encode(Gradient(PIX_FMT_BGR24), "png"));
    ASSERT_EQ(image.size(), QSize(5, 4));
    // Bytes B, G, R of pixel (1, 2) are 23, 24, 25.
    EXPECT_EQ(image.pixel(1, 2), qRgb(25, 24, 23));
}

TEST(EncodingStream, PngKeepsAlphaAndConvertsOtherFormats)
{
    const QImage withAlpha = Decode(Encode(Gradient(PIX_FMT_RGBA), "png"));
    ASSERT_EQ(withAlpha.size(), QSize(5, 4));
    EXPECT_TRUE(withAlpha.hasAlphaChannel());
    EXPECT_EQ(withAlpha.pixel(0, 0), qRgba(0, 1, 2, 3));
    const QImage fromNv12 = Decode(Encode(Proc::DataVideoFF::Create(PIX_FMT_NV12, Conf::FrameInfo(6, 4)), "png"));
    EXPECT_EQ(fromNv12.size(), QSize(6, 4));
}

TEST(EncodingStream, JpegQualityChangesTheSize)
{
    auto frame = Proc::DataVideoFF::Create(PIX_FMT_BGR24, Conf::FrameInfo(64, 64));
    auto plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < 64; ++y)
        for (uint32_t x = 0; x < plane.GetWidth(); ++x)
            plane.GetOffsetPtr(x, y)[0] = static_cast<uint8_t>((x * 37 + y * 91) % 251);
    const auto best = Encode(frame, "mjpeg;quality=1");
    const auto worst = Encode(frame, "mjpeg;quality=31");
    EXPECT_GT(best->GetSize(), worst->GetSize());
    EXPECT_EQ(Decode(best).size(), QSize(64, 64));
}

TEST(EncodingStream, GreyFormatsTakeGreyFrames)
{
    const auto pgm = Encode(Gradient(PIX_FMT_GRAY8), "pgm");
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pgm->GetData()), 2), QByteArray("P5"));
    EXPECT_EQ(Decode(pgm).pixel(4, 3), qRgb(34, 34, 34));
}

TEST(EncodingStream, UnknownCodecIsRefusedAtCreation)
{
    auto stream = Proc::StreamOneFrameVideo::Create(Gradient(PIX_FMT_BGR24));
    const auto factory = Core::CoreRegistry::Instance().GetCodecFactory();
    EXPECT_THROW(Proc::CreateEncodingStream(factory, stream, CodecTree("no-such-codec")), Proc::ProcException);
    EXPECT_THROW(Proc::CreateEncodingStream(factory, stream, Core::Property()), Proc::ProcException);
    EXPECT_THROW(Proc::CreateEncodingStream(nullptr, stream, CodecTree("png")), Proc::ProcException);
}

/// A codec the save path hands to the codec factory's encoder, and the first
/// bytes of the file it must write.
struct EncoderRow
{
    const char* name;
    const char* codec;
    QByteArray signature;
};

class CodecFactoryEncoder : public ::testing::TestWithParam<EncoderRow>
{};

TEST_P(CodecFactoryEncoder, WritesOneFileIntoItsOutputPerRun)
{
    const EncoderRow& row = GetParam();
    auto factory = Core::CoreRegistry::Instance().GetCodecFactory();
    auto encoder =
        factory->CreateEncoder(Proc::StreamOneFrameVideo::Create(Gradient(PIX_FMT_BGRA)), CodecTree(row.codec));
    const auto output = encoder->GetOutput();
    EXPECT_FALSE(output->GetBlob()) << "nothing before the run";

    EXPECT_EQ(Core::GetValue<int64_t>(encoder->Run()["frames"]), 1);
    const auto file = output->GetBlob();
    ASSERT_TRUE(file);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file->GetData()), row.signature.size()), row.signature);
    const auto decoded = Proc::DecodeStillImage(file->GetData(), file->GetSize());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetFrameInfo(), Conf::FrameInfo(5, 4));

    EXPECT_EQ(Core::GetValue<int64_t>(encoder->Run()["frames"]), 0) << "the stream held one frame";
    EXPECT_EQ(output->GetBlob(), file) << "the end of the stream keeps the last file";
}

const EncoderRow kEncoders[] = {
    {"Png", "png", QByteArray("\x89PNG", 4)},
    {"Bmp", "bmp", QByteArray("BM")},
    {"Tiff", "tiff", QByteArray("II*\0", 4)},
};

INSTANTIATE_TEST_SUITE_P(StillCodecs, CodecFactoryEncoder, ::testing::ValuesIn(kEncoders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodecFactory, RefusesAnUnknownCodecWhenTheEncoderIsMade)
{
    auto factory = Core::CoreRegistry::Instance().GetCodecFactory();
    auto stream = Proc::StreamOneFrameVideo::Create(Gradient(PIX_FMT_BGR24));
    EXPECT_THROW(factory->CreateEncoder(stream, CodecTree("no-such-codec")), Proc::ProcException);
    EXPECT_THROW(factory->CreateEncoder(nullptr, CodecTree("png")), Proc::ProcException);
}

TEST(FormatGroups, AllImagesHoldsStillAndRawExtensions)
{
    const std::vector<std::string> all = Conf::GetSupportedFormatExtensions(Conf::IFormatFile::GROUP_ALL_IMAGES);
    for (const char* extension : {"png", "jpg", "cr2", "nef"})
        EXPECT_NE(std::find(all.begin(), all.end(), extension), all.end()) << extension;
    EXPECT_TRUE(Conf::GetSupportedFormatExtensions("PNG").empty());
    EXPECT_EQ(Conf::GetFormatExtentionTip(Conf::IFormatFile::GROUP_ALL_IMAGES), "");
}

} // namespace
