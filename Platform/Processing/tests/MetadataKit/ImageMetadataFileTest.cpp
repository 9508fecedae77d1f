// Metadata read from image files: the fixture is a JPEG made by ImageMagick
// with an EXIF block of 300 pixels per inch, a comment and an XMP packet.
#include "MetadataKit/ImageMetadata.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/ProcException.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <QFile>
#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using Proc::IImageMetadata;

namespace {

const std::string kFixtures = METADATA_FIXTURES;

std::string Text(const boost::intrusive_ptr<IImageMetadata>& metadata, const std::string& type,
                 const std::string& block, const std::string& tag)
{
    const Core::Property value = metadata->GetValue(type, block, tag);
    return value.ChildExists(IImageMetadata::TEXT_VALUE) ? value[IImageMetadata::TEXT_VALUE].GetString() : "<absent>";
}

struct TagRow
{
    const char* name;
    std::string type;
    std::string block;
    std::string tag;
    std::string text;
};

class ImageMetadataFileTags : public testing::TestWithParam<TagRow>
{};

TEST_P(ImageMetadataFileTags, ReadFromTheFile)
{
    const boost::intrusive_ptr<IImageMetadata> metadata =
        Proc::ImageMetadata::Create(ioPath(kFixtures + "/harbour.jpg"), nullptr);
    EXPECT_EQ(Text(metadata, GetParam().type, GetParam().block, GetParam().tag), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(ImageMetadataFile, ImageMetadataFileTags,
                         testing::Values(TagRow{"XResolution", IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE,
                                                IImageMetadata::TAG_XRESOLUTION, "300/1"},
                                         TagRow{"YResolution", IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE,
                                                IImageMetadata::TAG_YRESOLUTION, "300/1"},
                                         TagRow{"ResolutionUnitIsInches", IImageMetadata::EXIF,
                                                IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_RESOLUTION_UOM,
                                                IImageMetadata::VAL_RESOLUTION_UOM_PPI},
                                         TagRow{"Comment", IImageMetadata::COMMENT, IImageMetadata::DATA,
                                                IImageMetadata::DATA, "Harbour at dawn"},
                                         TagRow{"XmpTag", IImageMetadata::XMP, "xmp", "CreatorTool", "Orvane test"},
                                         TagRow{"NoGpsBlock", IImageMetadata::EXIF, IImageMetadata::BLOCK_GPS,
                                                IImageMetadata::TAG_LATITUDE, "<absent>"}),
                         Testing::RowName());

TEST(ImageMetadataFile, KeepsTheRawXmpPacketAndListsEveryTypeOnce)
{
    const boost::intrusive_ptr<IImageMetadata> metadata =
        Proc::ImageMetadata::Create(ioPath(kFixtures + "/harbour.jpg"), nullptr);
    const std::string packet = Text(metadata, IImageMetadata::XMP_PACKET, IImageMetadata::DATA, IImageMetadata::DATA);
    EXPECT_EQ(packet.rfind("<?xpacket begin=", 0), 0u);
    EXPECT_NE(packet.find("Orvane test"), std::string::npos);
    const Core::Property all = metadata->GetProperties();
    std::vector<std::string> types;
    for (const Core::Property& type : all)
        types.push_back(type.Name());
    EXPECT_EQ(types, (std::vector<std::string>{IImageMetadata::EXIF, IImageMetadata::XMP, IImageMetadata::XMP_PACKET,
                                               IImageMetadata::COMMENT}));
}

TEST(ImageMetadataFile, ReadsAFileWhosePathIsNotAscii)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.path() + QString::fromUtf8("/Hafen am Morgen \xc3\xbc.jpg");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kFixtures + "/harbour.jpg"), copy));
    const boost::intrusive_ptr<IImageMetadata> metadata =
        Proc::ImageMetadata::Create(ioPath(copy.toUtf8().toStdString()), nullptr);
    EXPECT_EQ(Text(metadata, IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE, IImageMetadata::TAG_XRESOLUTION),
              "300/1");
}

struct FileRow
{
    const char* name;
    /// Makes the file in the folder and returns its path.
    std::function<std::string(const QString& folder)> make;
    bool throws;
};

class ImageMetadataFileCases : public testing::TestWithParam<FileRow>
{};

TEST_P(ImageMetadataFileCases, EmptyOrRefused)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = GetParam().make(folder.path());
    if (GetParam().throws) {
        try {
            Proc::ImageMetadata::Create(ioPath(path), nullptr);
            FAIL() << "no exception";
        } catch (const Proc::ProcException& e) {
            ASSERT_NE(boost::get_error_info<TagFilename>(e), nullptr);
            EXPECT_EQ(*boost::get_error_info<TagFilename>(e), path);
            EXPECT_NE(boost::get_error_info<TagDescription>(e), nullptr);
        }
        return;
    }
    const boost::intrusive_ptr<IImageMetadata> metadata = Proc::ImageMetadata::Create(ioPath(path), nullptr);
    ASSERT_TRUE(metadata);
    EXPECT_EQ(metadata->GetProperties().Count(), 0u);
}

std::string WriteFile(const QString& folder, const char* name, const QByteArray& bytes)
{
    QFile file(folder + "/" + name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ImageMetadataFile, ImageMetadataFileCases,
    testing::Values(
        // An image that has not been saved yet still gets its metadata object.
        FileRow{"MissingFileGivesNoTags", [](const QString& f) { return (f + "/not-saved-yet.jpg").toStdString(); },
                false},
        FileRow{"UnknownFormatGivesNoTags",
                [](const QString& f) { return WriteFile(f, "notes.txt", "plain text, no image"); }, false},
        FileRow{"EmptyFileGivesNoTags", [](const QString& f) { return WriteFile(f, "empty.jpg", ""); }, false},
        FileRow{"FolderIsRefused", [](const QString& f) { return f.toStdString(); }, true}),
    Testing::RowName());

} // namespace
