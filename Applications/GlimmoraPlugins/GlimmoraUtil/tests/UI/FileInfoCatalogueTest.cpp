#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FileInfoCatalogue.h"

#include "ConfBridge/IFormatFile.h"
#include "TestSupport/Basics/RowName.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <clocale>
#include <iostream>
#include <locale>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

struct CatalogueRowCase
{
    const char* name;
    std::string tag;
    std::string raw;
    /// Empty: the row is hidden.
    std::string shown;
};

// The rows as a user of the English program sees them.
class CatalogueEnglishTest : public ::testing::TestWithParam<CatalogueRowCase>
{
protected:
    static void SetUpTestSuite()
    {
        translator = new QTranslator;
        ASSERT_TRUE(translator->load(GLIMMORA_ENGLISH_QM));
        QCoreApplication::installTranslator(translator);
        ItemLoc::PrepareModuleTexts();
        ItemLoc::PrepareCatalogue();
        ItemLoc::PrepareValueTables();
    }
    static void TearDownTestSuite()
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    static inline QTranslator* translator = nullptr;
};

TEST_P(CatalogueEnglishTest, ShowsTheConvertedTextOrHidesTheRow)
{
    const auto& catalogue = ItemLoc::GetCatalogue();
    const auto item = catalogue.find(GetParam().tag);
    ASSERT_NE(item, catalogue.end());
    EXPECT_EQ(ItemLoc::ApplyConverters(item->second, GetParam().raw), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CatalogueEnglishTest,
    ::testing::Values(CatalogueRowCase{"FNumberOneDigit", "FNumber", "28/10", "2.8"},
                      CatalogueRowCase{"FNumberWholeKeepsTheDigit", "FNumber", "4/1", "4.0"},
                      CatalogueRowCase{"FNumberNotARatio", "FNumber", "x", ""},
                      CatalogueRowCase{"FNumberZeroDenominatorReadsAsWhole", "FNumber", "28/0", "28.0"},
                      CatalogueRowCase{"ExposureWhole", "ExposureTime", "5/1", "5 sec"},
                      CatalogueRowCase{"ExposureFraction", "ExposureTime", "1/250", "1/250 sec"},
                      CatalogueRowCase{"ExposureReduced", "ExposureTime", "10/2500", "1/250 sec"},
                      CatalogueRowCase{"ExposureZeroDenominator", "ExposureTime", "1/0", ""},
                      CatalogueRowCase{"FocalLength", "FocalLength", "50/1", "50 mm"},
                      CatalogueRowCase{"FocalLength35", "FocalLengthIn35mmFilm", "75", "75 mm"},
                      CatalogueRowCase{"FlashKnownCode", "Flash", "48", "No flash, no flash function"},
                      CatalogueRowCase{"FlashUnknownCode", "Flash", "2", ""},
                      CatalogueRowCase{"FlashNoDigits", "Flash", "x", ""},
                      CatalogueRowCase{"FlashCodeOutOfRange", "Flash", "99999999999", ""},
                      CatalogueRowCase{"FlashLeadingBlankAndTrailingText", "Flash", " 16 (fired)",
                                       "No flash, compulsory"},
                      CatalogueRowCase{"ColorSpaceUncalibrated", "ColorSpace", "65535", "Uncalibrated"},
                      CatalogueRowCase{"ColorSpaceSRGB", "ColorSpace", "1", "sRGB"},
                      CatalogueRowCase{"ContrastSoft", "Contrast", "1", "Soft"},
                      CatalogueRowCase{"SharpnessSharesTheTable", "Sharpness", "2", "Hard"},
                      CatalogueRowCase{"SaturationLow", "Saturation", "1", "Low"},
                      CatalogueRowCase{"LightSourceD65", "LightSource", "21", "D65"},
                      CatalogueRowCase{"OrientationEnglish", "Orientation", "6", "Rotated by 270°"},
                      CatalogueRowCase{"ExposureModeEnglish", "ExposureMode", "0", "Automatic"},
                      CatalogueRowCase{"ResolutionReduced", "XResolution", "144/2", "72"},
                      CatalogueRowCase{"IsoAsItIs", "ISOSpeedRatings", "200", "200"},
                      CatalogueRowCase{"MakeAsItIs", "Make", "Canon", "Canon"},
                      CatalogueRowCase{"ZoomAsItIs", "DigitalZoomRatio", "1/1", "1/1"},
                      CatalogueRowCase{"CreateTimeAsItIs", Conf::IFormatFile::TAG_FILE_CREATE_TIME,
                                       "2024:05:01 10:00:00", "2024:05:01 10:00:00"}),
    Testing::RowName());

TEST_F(CatalogueEnglishTest, HoldsEveryRowUnderItsGroupWithTheEnglishLabel)
{
    const auto& catalogue = ItemLoc::GetCatalogue();
    EXPECT_EQ(catalogue.size(), 24u);
    EXPECT_EQ(catalogue.at(Conf::IFormatFile::TAG_FILE_MODIFY_TIME).group, 10);
    EXPECT_EQ(catalogue.at("Model").group, 30);
    EXPECT_EQ(catalogue.at("WhiteBalance").group, 40);
    EXPECT_EQ(catalogue.at("ResolutionUnit").name, "Resolution unit");
    EXPECT_EQ(catalogue.at("Make").name, "Camera manufacturer");
    EXPECT_EQ(ItemLoc::GetValueTables().size(), 11u);
    EXPECT_EQ(ItemLoc::GetValueTables().at("Flash").size(), 27u);
    EXPECT_EQ(ItemLoc::GetValueTables().at("LightSource").size(), 21u);
    EXPECT_EQ(ItemLoc::Texts().location, "File path");
    EXPECT_EQ(ItemLoc::Texts().unknownFormat, "Unknown format");
}

TEST_F(CatalogueEnglishTest, ReplaceWithAnUnknownTableFails)
{
    ItemLoc::ValueConverterReplace converter("NoSuchTable");
    std::string value = "1";
    EXPECT_FALSE(converter.Convert(value));
}

// A process whose standard stream reads numbers the German way must still
// show "2.8": EXIF numbers are written with a point.
TEST_F(CatalogueEnglishTest, DecimalsKeepThePointUnderACommaLocale)
{
    struct CommaDecimal : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
        char do_thousands_sep() const override { return '.'; }
    };
    const std::locale previous = std::cout.imbue(std::locale(std::locale::classic(), new CommaDecimal));
    ItemLoc::ValueConverterRatioToDecimal converter(2);
    std::string value = "1234567/1000";
    EXPECT_TRUE(converter.Convert(value));
    std::cout.imbue(previous);
    EXPECT_EQ(value, "1234.57");
}

TEST(CatalogueGermanTest, StandardNamesStayAsTheyAreWhileTheRestIsTranslated)
{
    QTranslator german;
    ASSERT_TRUE(german.load(FILE_INFO_DE_QM));
    QCoreApplication::installTranslator(&german);
    ItemLoc::PrepareModuleTexts();
    ItemLoc::PrepareCatalogue();
    ItemLoc::PrepareValueTables();
    const auto& catalogue = ItemLoc::GetCatalogue();
    EXPECT_EQ(ItemLoc::ApplyConverters(catalogue.at("ColorSpace"), "1"), "sRGB");
    EXPECT_EQ(ItemLoc::ApplyConverters(catalogue.at("LightSource"), "21"), "D65");
    EXPECT_EQ(ItemLoc::ApplyConverters(catalogue.at("ColorSpace"), "65535"), "Nicht kalibriert");
    EXPECT_EQ(ItemLoc::ApplyConverters(catalogue.at("ExposureTime"), "1/4"), "1/4 Sek.");
    QCoreApplication::removeTranslator(&german);
}

} // namespace
