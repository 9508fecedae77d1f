// Metadata written into encoded images in memory, read back from the written
// bytes with the file reader.
#include "ConfBridge/IFormatCodec.h"
#include "CoreRegistry/CoreRegistry.h"
#include "DataAids/BlobFF.h"
#include "DataAids/StreamOneFrameVideo.h"
#include "MediaGateway/DecodeStillImage.h"
#include "MediaKinds/DataVideoFF.h"
#include "MetadataKit/ImageMetadata.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ICodecFactory.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEncoder.h"
#include "ProcBridge/ProcException.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orvane;
using Proc::IImageMetadata;

namespace {

typedef boost::intrusive_ptr<IImageMetadata> MetadataPtr;
typedef boost::intrusive_ptr<IBlob> BlobPtr;

BlobPtr EncodeGradient(const std::string& codec, uint32_t width, uint32_t height)
{
    auto frame = Proc::DataVideoFF::Create(PIX_FMT_BGR24, Conf::FrameInfo(width, height));
    auto plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < plane.GetWidth(); ++x)
            plane.GetOffsetPtr(x, y)[0] = static_cast<uint8_t>((x * 7 + y * 13) % 256);
    Core::Property codecProperties("codec");
    codecProperties.SetChild(Conf::IFormatCodec::TAG_CODEC_ID, codec);
    auto encoder = Core::CoreRegistry::Instance().GetCodecFactory()->CreateEncoder(
        Proc::StreamOneFrameVideo::Create(frame), codecProperties);
    encoder->Run();
    return encoder->GetOutput()->GetBlob();
}

/// The metadata of bytes, read back through a file as any program would.
class WrittenImage
{
public:
    explicit WrittenImage(const BlobPtr& bytes)
    {
        EXPECT_TRUE(m_folder.isValid());
        QFile file(m_folder.filePath("written.img"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes->GetData()), static_cast<qint64>(bytes->GetSize()));
        file.close();
        metadata = Proc::ImageMetadata::Create(ioPath(file.fileName().toStdString()), nullptr);
        // The framework decodes JPEG, PNG and TIFF; Qt the rest.
        if (auto frame = Proc::DecodeStillImage(bytes->GetData(), bytes->GetSize()))
            size = QSize(int(frame->GetFrameInfo().width), int(frame->GetFrameInfo().height));
        else
            size = QImage::fromData(bytes->GetData(), static_cast<int>(bytes->GetSize())).size();
    }

    std::string Text(const std::string& type, const std::string& block, const std::string& tag) const
    {
        const Core::Property value = metadata->GetValue(type, block, tag);
        return value.ChildExists(IImageMetadata::TEXT_VALUE) ? value[IImageMetadata::TEXT_VALUE].GetString()
                                                             : "<absent>";
    }

    MetadataPtr metadata;
    QSize size;

private:
    QTemporaryDir m_folder;
};

MetadataPtr PrintMetadata()
{
    MetadataPtr metadata = Proc::ImageMetadata::Create();
    metadata->SetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_XRESOLUTION, "300/1");
    metadata->SetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_YRESOLUTION, "300/1");
    metadata->SetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_RESOLUTION_UOM, "2");
    metadata->SetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, "Artist", "Ann Example");
    return metadata;
}

struct WriteRow
{
    const char* name;
    std::string codec;
    bool holdsExif;
    bool takesResolution;
};

class ImageMetadataWrite : public testing::TestWithParam<WriteRow>
{};

TEST_P(ImageMetadataWrite, TheWrittenImageCarriesTheTagsAndStillDecodes)
{
    const WriteRow& row = GetParam();
    const BlobPtr encoded = EncodeGradient(row.codec, 64, 48);
    const BlobPtr written = PrintMetadata()->Write(encoded, nullptr);
    ASSERT_TRUE(written);

    WrittenImage image(written);
    EXPECT_EQ(image.size, QSize(64, 48));
    if (row.holdsExif) {
        if (row.takesResolution)
            EXPECT_EQ(image.Text(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_XRESOLUTION),
                      "300/1");
        EXPECT_EQ(image.Text(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, "Artist"), "Ann Example");
    } else {
        ASSERT_EQ(written->GetSize(), encoded->GetSize());
        EXPECT_TRUE(std::equal(written->GetData(), written->GetData() + written->GetSize(), encoded->GetData()));
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageMetadataWrite,
                         testing::Values(WriteRow{"Jpeg", "mjpeg", true, true}, WriteRow{"Png", "png", true, true},
                                         // In a TIFF file the resolution belongs to the image's own
                                         // directory, which the library keeps as the encoder wrote it.
                                         WriteRow{"Tiff", "tiff", true, false}, WriteRow{"Webp", "webp", true, true},
                                         // BMP holds no metadata: the bytes pass unchanged.
                                         WriteRow{"Bmp", "bmp", false, false}),
                         Testing::RowName());

TEST(ImageMetadataWriteThumbnail, IsEmbeddedAndAnOldOneIsDroppedWhenNoneIsGiven)
{
    const BlobPtr thumbnail = EncodeGradient("mjpeg", 16, 12);
    const BlobPtr withThumbnail = PrintMetadata()->Write(EncodeGradient("mjpeg", 64, 48), thumbnail);
    WrittenImage first(withThumbnail);
    EXPECT_EQ(first.Text(IImageMetadata::EXIF, "Thumbnail", "JPEGInterchangeFormatLength"),
              std::to_string(thumbnail->GetSize()));

    // Metadata read from that file, written into a new image without a
    // thumbnail: the old image's thumbnail must not come along.
    const BlobPtr rewritten = first.metadata->Write(EncodeGradient("mjpeg", 64, 48), nullptr);
    WrittenImage second(rewritten);
    EXPECT_EQ(second.Text(IImageMetadata::EXIF, "Thumbnail", "JPEGInterchangeFormatLength"), "<absent>");
    EXPECT_EQ(second.Text(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_XRESOLUTION), "300/1");
}

TEST(ImageMetadataReadThumbnail, ComesBackByteForByteAndSurvivesCloningButNotARewrite)
{
    const BlobPtr thumbnail = EncodeGradient("mjpeg", 16, 12);
    WrittenImage first(PrintMetadata()->Write(EncodeGradient("mjpeg", 64, 48), thumbnail));
    const boost::intrusive_ptr<const IBlob> read = first.metadata->GetThumbnail();
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read->GetData()), read->GetSize()),
              std::string(reinterpret_cast<const char*>(thumbnail->GetData()), thumbnail->GetSize()));
    ASSERT_TRUE(first.metadata->Clone()->GetThumbnail());
    EXPECT_EQ(first.metadata->Clone()->GetThumbnail()->GetSize(), thumbnail->GetSize());

    WrittenImage second(first.metadata->Write(EncodeGradient("mjpeg", 64, 48), nullptr));
    EXPECT_FALSE(second.metadata->GetThumbnail());
    EXPECT_FALSE(Proc::ImageMetadata::Create()->GetThumbnail());
}

TEST(ImageMetadataWriteTags, AValueTheLibraryRefusesIsLeftOutAndTheOthersAreWritten)
{
    MetadataPtr metadata = PrintMetadata();
    metadata->SetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_YRESOLUTION,
                       "not a ratio");
    metadata->SetValue(IImageMetadata::EXIF, "NoSuchGroup", "Tag", "1");
    WrittenImage image(metadata->Write(EncodeGradient("mjpeg", 32, 32), nullptr));
    EXPECT_EQ(image.Text(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_XRESOLUTION), "300/1");
    EXPECT_EQ(image.Text(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_YRESOLUTION),
              "<absent>");
    EXPECT_EQ(image.size, QSize(32, 32));
}

TEST(ImageMetadataWriteData, ThatIsNoImageIsRefused)
{
    const uint8_t text[] = "plain text, no image";
    EXPECT_THROW(PrintMetadata()->Write(Proc::BlobFF::Create(text, sizeof text), nullptr), Proc::ProcException);
    EXPECT_THROW(PrintMetadata()->Write(nullptr, nullptr), Proc::ProcException);
}

} // namespace
