#include "PhotoUtil/QtImageUtil/ImageUtils.h"

#include "CoreRegistry/RegistryCoreFactories.h"
#include "DataAids/BlobFF.h"
#include "MediaGateway/PictureSizeLimit.h"
#include "ProcBridge/EffectException.h"
#include "ParamCore/PixFmt.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoUtil::ImageUtils;

namespace {

class ImageUtilsTest : public ::testing::Test
{
protected:
    Core::RegistryCoreFactories m_factories;
};

std::vector<uint8_t> FrameRow(const Proc::IDataVideo& frame, uint32_t y)
{
    const auto plane = frame.GetPlane(0);
    return std::vector<uint8_t>(plane.GetOffsetPtr(0, y), plane.GetOffsetPtr(0, y) + plane.GetWidth());
}

TEST_F(ImageUtilsTest, ImageRowsAreCopiedWithoutTheirPadding)
{
    QImage image(3, 2, QImage::Format_RGB888);
    ASSERT_EQ(image.bytesPerLine(), 12); // 9 pixel bytes, filled up to 12
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 12; ++x)
            image.scanLine(y)[x] = static_cast<uchar>(20 * y + x);

    const auto frame = ImageUtils::ImageToFrame(&m_factories, image);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_RGB24);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(3, 2, 1, 1));
    EXPECT_EQ(frame->GetTime(), 0);
    EXPECT_EQ(frame->GetDuration(), 40000);
    for (uint32_t y = 0; y < 2; ++y) {
        const std::vector<uint8_t> row = FrameRow(*frame, y);
        ASSERT_EQ(row.size(), 9u);
        for (uint32_t x = 0; x < 9; ++x)
            EXPECT_EQ(row[x], 20 * y + x);
    }
}

TEST_F(ImageUtilsTest, UnknownImageFormatIsConvertedToArgb)
{
    QImage image(2, 2, QImage::Format_RGB16);
    image.fill(QColor(255, 0, 0));
    const auto frame = ImageUtils::ImageToFrame(&m_factories, image);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(FrameRow(*frame, 1), std::vector<uint8_t>({0, 0, 255, 255, 0, 0, 255, 255}));
}

TEST_F(ImageUtilsTest, ImageWithoutPixelsGivesNoFrame)
{
    EXPECT_FALSE(ImageUtils::ImageToFrame(&m_factories, QImage()));
}

TEST_F(ImageUtilsTest, UndecodableFileGivesNoFrameAndNoPixmap)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("broken.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no image");
    file.close();
    EXPECT_FALSE(ImageUtils::LoadFrame(&m_factories, path));
    EXPECT_TRUE(ImageUtils::LoadPixmap(&m_factories, path).isNull());
    EXPECT_FALSE(ImageUtils::LoadFrame(&m_factories, folder.filePath("missing.png")));
}

struct LoadCase
{
    const char* name;
    const char* fileName;
    QImage::Format format;
    PixFmt expected;
};

class ImageUtilsLoad : public ImageUtilsTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(ImageUtilsLoad, DecodedFramesAreBgrOrBgra)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(GetParam().fileName));
    QImage image(4, 3, GetParam().format);
    // Qt fills an image without alpha with a translucent colour inexactly.
    image.fill(QColor(10, 20, 30, image.hasAlphaChannel() ? 200 : 255));
    ASSERT_TRUE(image.save(path, "PNG"));

    const auto frame = ImageUtils::LoadFrame(&m_factories, path);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), GetParam().expected);
    EXPECT_EQ(frame->GetFrameInfo().width, 4u);
    EXPECT_EQ(frame->GetFrameInfo().height, 3u);
    EXPECT_EQ(FrameRow(*frame, 2)[0], 30); // blue first

    const QPixmap pixmap = ImageUtils::LoadPixmap(&m_factories, path);
    EXPECT_EQ(pixmap.size(), QSize(4, 3));
}

INSTANTIATE_TEST_SUITE_P(Files, ImageUtilsLoad,
                         ::testing::Values(LoadCase{"Rgb", "photo.png", QImage::Format_RGB888, PIX_FMT_BGR24},
                                           LoadCase{"Alpha", "alpha.png", QImage::Format_ARGB32, PIX_FMT_BGRA},
                                           LoadCase{"NonAsciiPath", "\xC3\xA9t\xC3\xA9 \xE5\x86\x99.png",
                                                    QImage::Format_RGB888, PIX_FMT_BGR24}),
                         Testing::RowName());

QByteArray EncodedPng(const QColor& colour)
{
    QImage image(6, 5, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

TEST(ImageUtilsBytes, PixmapIsDecodedFromMemory)
{
    const Testing::ModuleCoreFactories factories;
    const QPixmap pixmap = ImageUtils::LoadPixmap(&factories, EncodedPng(QColor(200, 100, 50, 255)));
    ASSERT_EQ(pixmap.size(), QSize(6, 5));
    EXPECT_EQ(pixmap.toImage().pixel(5, 4), qRgb(200, 100, 50));
}

TEST(ImageUtilsBytes, UndecodableBytesGiveNullPixmap)
{
    const Testing::ModuleCoreFactories factories;
    EXPECT_TRUE(ImageUtils::LoadPixmap(&factories, QByteArray("not an image")).isNull());
}

/// A small JPEG whose frame header says it is 65500 x 65500 pixels.
QByteArray JpegDeclaringAnEnormousPicture()
{
    QImage image(16, 16, QImage::Format_RGB888);
    image.fill(QColor(30, 60, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG"));
    // Segments after the start of image: FF, code, 2-byte length, contents.
    for (int pos = 2; pos + 9 <= bytes.size();)
    {
        const uint8_t code = static_cast<uint8_t>(bytes[pos + 1]);
        if (code == 0xC0 || code == 0xC2)
        {
            for (int i : {5, 7}) // height, width
            {
                bytes[pos + i] = static_cast<char>(65500 >> 8);
                bytes[pos + i + 1] = static_cast<char>(65500 & 0xFF);
            }
            return bytes;
        }
        pos += 2 + ((static_cast<uint8_t>(bytes[pos + 2]) << 8) | static_cast<uint8_t>(bytes[pos + 3]));
    }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

TEST(ImageUtilsBytes, APictureDeclaredBeyondThePixelLimitIsRefusedBeforeDecoding)
{
    const Testing::ModuleCoreFactories factories;
    const QByteArray bytes = JpegDeclaringAnEnormousPicture();
    try
    {
        ImageUtils::LoadPixmap(&factories, bytes);
        FAIL() << "the picture must be refused";
    }
    catch (const Proc::EffectException& e)
    {
        EXPECT_NE(boost::get_error_info<Proc::TagPixelLimit>(e), nullptr);
    }
    const boost::intrusive_ptr<const IBlob> blob =
        Proc::BlobFF::Create(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    EXPECT_FALSE(ImageUtils::LoadFrame(&factories, blob));
}

TEST(ImageUtilsBytes, MissingReaderEffectReachesTheCaller)
{
    const Core::RegistryCoreFactories frameworkOnly;
    EXPECT_THROW(ImageUtils::LoadPixmap(&frameworkOnly, EncodedPng(Qt::red)), Proc::EffectException);
}

} // namespace
