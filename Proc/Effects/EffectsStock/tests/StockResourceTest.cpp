// The stock images that the module's resource bundle carries once the module
// is loaded.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::ModuleCoreFactories;

namespace {

struct StockImage
{
    const char* path;
    int width, height;
    int bitDepth;
    int colourType; ///< PNG colour type: 0 grey, 2 RGB
};

const StockImage kStockImages[] = {
    {":/bokeh_template/circle", 256, 256, 8, 0}, {":/bokeh_template/heart", 256, 256, 8, 0},
    {":/bokeh_template/star", 256, 256, 8, 0},   {":/bokeh_template/triangle", 256, 256, 8, 0},
    {":/bokeh_template/test", 22, 22, 1, 0},     {":/texture/Bokeh", 210, 210, 8, 2},
    {":/texture/BokehNew", 210, 140, 8, 2},      {":/texture/Grunge", 210, 140, 8, 0},
    {":/texture/Grungy", 210, 140, 8, 2},        {":/texture/Hearts", 210, 202, 8, 2},
    {":/texture/Metal", 210, 210, 8, 2},         {":/texture/NightLights", 210, 210, 8, 2},
    {":/texture/Paper", 210, 150, 8, 2},         {":/texture/Stars", 210, 210, 8, 0},
    {":/texture/Sunshine", 210, 156, 8, 2},      {":/texture/VintageGrunge", 210, 140, 8, 2},
    {":/texture/Water", 210, 210, 8, 2},
};

uint32_t ReadUint32(const QByteArray& data, int offset)
{
    return (uint32_t(uint8_t(data[offset])) << 24) | (uint32_t(uint8_t(data[offset + 1])) << 16)
           | (uint32_t(uint8_t(data[offset + 2])) << 8) | uint32_t(uint8_t(data[offset + 3]));
}

class StockResourceTest : public ::testing::Test
{
protected:
    // Loading the modules registers the bundle.
    ModuleCoreFactories m_factories;
};

TEST_F(StockResourceTest, EveryImageHasItsSizeAndPixelType)
{
    for (const StockImage& image : kStockImages) {
        SCOPED_TRACE(image.path);
        QFile file(QString::fromLatin1(image.path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        ASSERT_GT(data.size(), 33);
        ASSERT_EQ(data.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        // Only the image header, the data and the end chunk, not interlaced.
        QStringList chunks;
        int offset = 8;
        while (offset + 8 <= data.size()) {
            const uint32_t length = ReadUint32(data, offset);
            chunks << QString::fromLatin1(data.mid(offset + 4, 4));
            offset += 12 + int(length);
        }
        EXPECT_EQ(offset, data.size());
        EXPECT_EQ(chunks.first(), "IHDR");
        EXPECT_EQ(chunks.last(), "IEND");
        for (const QString& chunk : chunks)
            EXPECT_TRUE(chunk == "IHDR" || chunk == "IDAT" || chunk == "IEND") << chunk.toStdString();
        EXPECT_EQ(ReadUint32(data, 16), uint32_t(image.width));
        EXPECT_EQ(ReadUint32(data, 20), uint32_t(image.height));
        EXPECT_EQ(int(uint8_t(data[24])), image.bitDepth);
        EXPECT_EQ(int(uint8_t(data[25])), image.colourType);
        EXPECT_EQ(int(uint8_t(data[28])), 0);
        // And Qt reads it.
        QImageReader reader(QString::fromLatin1(image.path));
        EXPECT_EQ(reader.read().size(), QSize(image.width, image.height));
    }
}

TEST_F(StockResourceTest, TwoFoldersWithImagesNamedWithoutExtension)
{
    const QStringList textures = QDir(":/texture").entryList(QDir::Files, QDir::Name);
    const QStringList bokeh = QDir(":/bokeh_template").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(textures.size(), 12);
    EXPECT_EQ(bokeh, (QStringList{"circle", "heart", "star", "test", "triangle"}));
    for (const QString& name : textures)
        EXPECT_FALSE(name.contains('.')) << name.toStdString();
    // Names are case-sensitive.
    EXPECT_TRUE(QFile::exists(":/texture/Bokeh"));
    EXPECT_FALSE(QFile::exists(":/texture/bokeh"));
}

} // namespace
