#include "PhotoUtil/QtImageUtil/FormatHelperQt.h"

#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "PhotoUtil/Interfaces/Format/TiffFormatSettings.h"

#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "DataAids/FormatGroups.h"
#include "TestSupport/Basics/RowName.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Orvane;
using PhotoUtil::FormatHelperQt;

namespace {

typedef FormatHelperQt::FormatSettingsList List;

TEST(FormatHelperQt, SaveDialogPatternsListEverySavableExtension)
{
    EXPECT_EQ(FormatHelperQt::GetExtFilterForSaveDialog().toStdString(),
              " *.jpg *.jpeg *.jpe *.png *.bmp *.dpx *.pbm *.pgm *.pnm *.ppm *.tiff *.tif *.pcx");
}

TEST(FormatHelperQt, TransparencyFormatsLeaveOutReadOnlyTga)
{
    EXPECT_EQ(FormatHelperQt::GetSupportsTransparencyFormats().toStdString(), "PNG, BMP, DPX, TIFF");
}

struct OpenCase
{
    const char* name;
    const char* path;
    bool expected;
};

class CanOpenFileByName : public ::testing::TestWithParam<OpenCase>
{};

TEST_P(CanOpenFileByName, JudgesTheLastSuffix)
{
    EXPECT_EQ(FormatHelperQt::CanOpenFile(QString::fromUtf8(GetParam().path), false), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CanOpenFileByName,
    ::testing::Values(OpenCase{"UpperCaseJpg", "photo.JPG", true}, OpenCase{"RawExtension", "/shots/IMG_1.Cr2", true},
                      OpenCase{"Heif", "a.heif", true}, OpenCase{"NoSuffix", "photo", false},
                      OpenCase{"EmptySuffix", "photo.", false}, OpenCase{"LastSuffixOnly", "archive.tar.gz", false},
                      OpenCase{"PartOfAnExtension", "photo.jp", false},
                      OpenCase{"BarAcrossEntries", "photo.jpeg|jpe", false}, OpenCase{"Text", "notes.txt", false}),
    Testing::RowName());

TEST(FormatHelperQt, ExistenceCheckAcceptsFoldersButNotMissingFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_FALSE(FormatHelperQt::CanOpenFile(folder.filePath("photo.jpg"), true));
    ASSERT_TRUE(QDir(folder.path()).mkdir("album.png"));
    EXPECT_TRUE(FormatHelperQt::CanOpenFile(folder.filePath("album.png"), true));
}

TEST(FormatHelperQt, GroupPatternsAreJoinedBySeparator)
{
    const std::string all =
        FormatHelperQt::GetSupportedFormatExtensionsForGroup(Conf::IFormatFile::GROUP_ALL_IMAGES, " ").toStdString();
    EXPECT_EQ(all.rfind("*.jpg *.jpeg *.jpe *.png *.bmp *.dpx *.pbm", 0), 0u) << all;
    EXPECT_NE(all.back(), ' ');
    EXPECT_EQ(FormatHelperQt::GetSupportedFormatExtensionsForGroup("TIFF", ";").toStdString(), "*.tiff;*.tif");
    EXPECT_THROW(FormatHelperQt::GetSupportedFormatExtensionsForGroup("NOPE", " "), std::invalid_argument);
}

TEST(FormatHelperQt, OneFormatFilter)
{
    EXPECT_EQ(FormatHelperQt::GetExtFilterForFormatName("JPEG", " ", false, " ").toStdString(),
              "Image JPEG (*.jpg *.jpeg *.jpe)");
    EXPECT_EQ(FormatHelperQt::GetExtFilterForFormatName("JPEG", ";", true, " - ").toStdString(),
              "Image JPEG (*.jpg;*.jpeg;*.jpe) - *.jpg;*.jpeg;*.jpe");
    EXPECT_THROW(FormatHelperQt::GetExtFilterForFormatName("jpeg", " ", false, " "), std::invalid_argument);
}

struct ExtensionCase
{
    const char* name;
    const char* extension;
    bool forSaving;
    const char* expected;
};

class FilterForExtension : public ::testing::TestWithParam<ExtensionCase>
{};

TEST_P(FilterForExtension, FallsBackToJpeg)
{
    EXPECT_EQ(FormatHelperQt::GetExtFilterForExtension(GetParam().extension, GetParam().forSaving).toStdString(),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Extensions, FilterForExtension,
                         ::testing::Values(ExtensionCase{"Unknown", "xyz", false, "Image JPEG (*.jpg *.jpeg *.jpe)"},
                                           ExtensionCase{"GifForSaving", "gif", true,
                                                         "Image JPEG (*.jpg *.jpeg *.jpe)"},
                                           ExtensionCase{"GifForOpening", "gif", false, "Image GIF (*.gif)"},
                                           ExtensionCase{"TifForSaving", "TIF", true, "Image TIFF (*.tiff *.tif)"}),
                         Testing::RowName());

TEST(FormatHelperQt, OpenDialogFilter)
{
    const std::string patterns =
        FormatHelperQt::GetSupportedFormatExtensionsForGroup(Conf::IFormatFile::GROUP_ALL_IMAGES, " ").toStdString();
    const std::string tip = Conf::GetFormatExtentionTip(Conf::IFormatFile::GROUP_ALL_IMAGES);
    const std::string expected =
        Conf::IFormatFile::GROUP_ALL_IMAGES + " (" + (tip.empty() ? std::string() : tip + ") (") + patterns + ")";
    EXPECT_EQ(FormatHelperQt::GetExtFilterForOpenImagesDialog(false).toLatin1().toStdString(), expected);
    EXPECT_EQ(FormatHelperQt::GetExtFilterForOpenImagesDialog(true).toLatin1().toStdString(),
              expected + ";;All Files (*.*)");
}

boost::intrusive_ptr<PhotoUtil::TiffFormatSettings> Tiff(const std::string& algorithm)
{
    auto tiff = PhotoUtil::TiffFormatSettings::Create();
    tiff->compressionAlgorithm = algorithm;
    return tiff;
}

boost::intrusive_ptr<PhotoUtil::CompressionSettings> Compression(const std::string& algorithm)
{
    auto compression = PhotoUtil::CompressionSettings::Create();
    compression->compressionAlgorithm = algorithm;
    return compression;
}

std::string AlgorithmOf(const boost::intrusive_ptr<PhotoUtil::IFormatSettings>& setting)
{
    const auto* tiff = dynamic_cast<const PhotoUtil::TiffFormatSettingsBase*>(setting.get());
    return tiff ? tiff->compressionAlgorithm : std::string("<not tiff>");
}

TEST(FormatHelperQt, SaveOptionsDefaultTakeOnlyTheReplacement)
{
    const std::string defaultAlgorithm = PhotoUtil::TiffFormatSettings::Create()->compressionAlgorithm;

    List fromReplacement = FormatHelperQt::GetSaveOptionsDefault("TIFF", {Compression("replaced")});
    ASSERT_EQ(fromReplacement.size(), 1u);
    EXPECT_EQ(fromReplacement[0]->GetClassId(), PhotoUtil::TiffFormatSettings::CLASS_ID);
    EXPECT_EQ(AlgorithmOf(fromReplacement[0]), "replaced");

    List defaults = FormatHelperQt::GetSaveOptionsDefault("TIFF", {Tiff("mine")});
    ASSERT_EQ(defaults.size(), 1u);
    EXPECT_EQ(AlgorithmOf(defaults[0]), defaultAlgorithm);

    List jpeg = FormatHelperQt::GetSaveOptionsDefault("JPEG", {});
    ASSERT_EQ(jpeg.size(), 1u);
    EXPECT_EQ(jpeg[0]->GetClassId(), PhotoUtil::JpegFormatSettings::CLASS_ID);
    EXPECT_TRUE(FormatHelperQt::GetSaveOptionsDefault("PNG", {}).empty());
    EXPECT_TRUE(FormatHelperQt::GetSaveOptionsDefault("NOPE", {}).empty());
}

TEST(FormatHelperQt, SaveSettingsKeepTheCallersValues)
{
    const auto mine = Tiff("mine");
    List kept = FormatHelperQt::SetSaveSettings("tif", {PhotoUtil::JpegFormatSettings::Create(), mine});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(kept[0].get(), mine.get());
    EXPECT_EQ(*kept[0], *mine);

    List replaced = FormatHelperQt::SetSaveSettings("tiff", {Compression("replaced")});
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]->GetClassId(), PhotoUtil::TiffFormatSettings::CLASS_ID);
    EXPECT_EQ(AlgorithmOf(replaced[0]), "replaced");

    EXPECT_TRUE(FormatHelperQt::SetSaveSettings("zzz", {mine}).empty());
}

TEST(FormatHelperQt, StoringReplacesTheSameClassOrAppends)
{
    auto jpeg = PhotoUtil::JpegFormatSettings::Create();
    auto other = PhotoUtil::JpegFormatSettings::Create();
    other->SetQuality(jpeg->GetQuality() == 50 ? 60 : 50);
    List list{jpeg, Compression("a")};

    FormatHelperQt::SetFormatSettingForFormat(list, other, "JPEG");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), other.get());

    const auto tiff = Tiff("b");
    FormatHelperQt::SetFormatSettingForFormat(list, tiff, "TIFF");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].get(), tiff.get()); // in place of its replacement class

    List empty;
    FormatHelperQt::SetFormatSettingForFormat(empty, tiff, "PNG");
    ASSERT_EQ(empty.size(), 1u);
    FormatHelperQt::SetFormatSettingForFormat(empty, nullptr, "PNG");
    EXPECT_EQ(empty.size(), 1u);
}

TEST(FormatHelperQt, FilterRemovesTheCodecsOwnClasses)
{
    const List list{PhotoUtil::JpegFormatSettings::Create(), Tiff("a"), PhotoUtil::JpegFormatSettings::Create()};
    const List filtered = FormatHelperQt::FilterSaveOptions(Conf::IFormatCodecVideo::CODEC_ID_MJPEG, list);
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered[0], list[1]);
    EXPECT_EQ(FormatHelperQt::FilterSaveOptions("unknown-codec", list), list);
}

} // namespace
