#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ColorPalette.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ErrorTexts.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Platforms/NativeVirtualKey.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UOMItems.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilConstants.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/UtilTexts.h"
#include "TestSupport/Basics/RowName.h"
#include "Utils/TranslationUtil/TranslationGlobalStorageReference.h"

#include <glog/logging.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

TEST(UtilConstantsTest, HotkeysFileIsTheCommonModulesResource)
{
    EXPECT_EQ(HotkeyNames::DEFAULT_FILE, ":/Common/configs/Hotkeys.json");
    EXPECT_EQ(InstallerNames::DATE_OF_FIRST_START, "DateOfFirstStart");
}

TEST(UtilTextsTest, CatalogueHas244TextsIn32Contexts)
{
    size_t texts = 0;
    std::set<std::string> contexts;
    for (const TextGroup* group : UtilTexts::ALL) {
        texts += group->size();
        contexts.emplace(group->GetContext());
    }
    EXPECT_EQ(texts, 244u);
    EXPECT_EQ(contexts.size(), 32u);
}

TEST(UtilTextsTest, CancelIsOneTextPerContext)
{
    const TranslationStringReference& compact = UtilTexts::COMPACT_PROGRESS_BAR_FORM("Cancel");
    const TranslationStringReference& box = UtilTexts::ALERT_BOX("Cancel");
    const TranslationStringReference& bar = UtilTexts::PROGRESS_BAR_FORM("Cancel");
    // Distinct records: registering again in the same context finds the same.
    const TranslationContextReference context =
        TranslationGlobalStorageReference::GetInstance().AddFile("Glimmora").AddContext("GlimmoraAlertBox");
    EXPECT_EQ(context("Cancel").GetUntranslated(), "Cancel");
    EXPECT_EQ(compact.GetUntranslated(), box.GetUntranslated());
    EXPECT_EQ(bar.GetUntranslated(), "Cancel");
    size_t alertTexts = 0;
    for (const TranslationStringReference text : context) {
        (void)text;
        ++alertTexts;
    }
    EXPECT_EQ(alertTexts, 8u);
}

TEST(UtilTextsTest, SourceTextBeforeAnyRefreshAndUnknownTextsFail)
{
    EXPECT_EQ(UtilTexts::FILE_CHOOSER("Open File")(), "Open File");
    EXPECT_THROW(UtilTexts::FILE_CHOOSER("Open file"), std::out_of_range);
}

struct UnitRow
{
    std::string name;
    int unit;
    QString identifier;
    bool shown;
    bool space;
    double resolution;
    QString fullName;
    QString abbreviation;
};

class UOMItemsTest : public ::testing::TestWithParam<UnitRow>
{};

TEST_P(UOMItemsTest, GetInfoGivesTheUnitsRow)
{
    const UnitRow& row = GetParam();
    const UOMItems::UOMInfo info = UOMItems::GetInfo(PhotoCore::ResizeSettings::SizeUOM(row.unit));
    EXPECT_EQ(info.identifier, row.identifier);
    EXPECT_EQ(info.shown, row.shown);
    EXPECT_EQ(info.spaceBeforeAbbreviation, row.space);
    EXPECT_DOUBLE_EQ(info.resolution, row.resolution);
    if (row.identifier.isEmpty()) {
        EXPECT_FALSE(info.fullName);
        EXPECT_FALSE(info.abbreviation);
        EXPECT_EQ(int(info.unit), 0);
    } else {
        EXPECT_EQ(int(info.unit), row.unit);
        // Before any translation the source texts are the identifiers.
        EXPECT_EQ(info.fullName(), row.fullName);
        EXPECT_EQ(info.abbreviation(), row.abbreviation);
    }
}

INSTANTIATE_TEST_SUITE_P(Units, UOMItemsTest,
                         ::testing::Values(UnitRow{"Pixels", 0, "pixels", true, true, -1.0, "pixels", "pixels"},
                                           UnitRow{"Percents", 1, "percents", true, true, -1.0, "percents", "percents"},
                                           UnitRow{"Cm", 2, "cm", true, true, 300.0, "cm", "cm"},
                                           UnitRow{"Inches", 3, "inches", true, false, 300.0, "inches", "inches"},
                                           UnitRow{"Mm", 4, "mm", false, true, 3000.0, "mm", "mm"},
                                           UnitRow{"Points", 5, "points", false, true, -1.0, "points", "points"},
                                           UnitRow{"Six", 6, "", false, false, 0.0, "", ""},
                                           UnitRow{"MinusOne", -1, "", false, false, 0.0, "", ""}),
                         Testing::RowName());

TEST(UOMItemsTest, ChoosersListFourUnitsInTableOrder)
{
    QStringList listed;
    for (const UOMItems::UOMInfo& item : UOMItems::s_items)
        if (item.shown)
            listed << item.identifier;
    EXPECT_EQ(listed, QStringList({"pixels", "percents", "cm", "inches"}));
}

// The names follow the language: after the English translation is in, the
// chooser shows the English names, and a unit without a translation its
// identifier.
TEST(UOMItemsTest, EnglishNamesAfterARefresh)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(UNITS_EN_QM)));
    QCoreApplication::installTranslator(&english);
    TranslationGlobalStorageReference::GetInstance().RefreshTranslations();
    QStringList listed;
    for (const UOMItems::UOMInfo& item : UOMItems::s_items)
        if (item.shown)
            listed << item.fullName();
    const UOMItems::UOMInfo inches = UOMItems::GetInfo(PhotoCore::ResizeSettings::Inches);
    const QString abbreviation = inches.abbreviation();
    const QString mm = UOMItems::GetInfo(PhotoCore::ResizeSettings::Mm).fullName();
    QCoreApplication::removeTranslator(&english);
    TranslationGlobalStorageReference::GetInstance().RefreshTranslations();

    EXPECT_EQ(listed, QStringList({"Pixels", "Percent", "Centimeters", "Inches"}));
    EXPECT_EQ(abbreviation, QString(QChar(0x2033)));
    EXPECT_FALSE(inches.spaceBeforeAbbreviation);
    EXPECT_EQ(mm, "mm");
}

TEST(ColorPaletteTest, CornersAndTheFirstHue)
{
    EXPECT_EQ(ColorPalette::COLORS.front(), QColor("#ffffff"));
    EXPECT_EQ(ColorPalette::COLORS[ColorPalette::COLUMNS], QColor("#ff0000"));
    EXPECT_EQ(ColorPalette::COLORS.back(), QColor("#390023"));
    EXPECT_NEAR(ColorPalette::VEIL_FACTOR, 255.0 / 254.0, 1e-9);
    EXPECT_EQ(ColorPalette::GRID_SHADE.alpha(), 127);
}

TEST(ErrorTextsTest, CodesFindTheirMessagesAndCoreCode13HasNone)
{
    ASSERT_NE(ErrorTexts::ForCore(4), nullptr);
    EXPECT_EQ(ErrorTexts::ForCore(4)->GetUntranslated(),
              "The folder containing temporary data is unavailable.\nPlease restart the program.");
    EXPECT_EQ(ErrorTexts::ForCore(13), nullptr);
    ASSERT_NE(ErrorTexts::ForTranscoding(35), nullptr);
    EXPECT_EQ(ErrorTexts::ForTranscoding(35)->GetUntranslated(), "Not enough memory for filter");
    ASSERT_NE(ErrorTexts::ForNeural(2), nullptr);
    EXPECT_EQ(ErrorTexts::ForPhotoEffect(1)->GetUntranslated(), "Unlucky selection, try another");
}

// What Qt reports for the key A under a Russian layout: the letter's code
// point, U+0424.
constexpr int CYRILLIC_EF = 0x424;

struct NativeKeyRow
{
    std::string name;
    int key;
    unsigned native;
    int expected;
};

class QtKeyCodeTest : public ::testing::TestWithParam<NativeKeyRow>
{};

TEST_P(QtKeyCodeTest, KeyDoesNotFollowTheLayout)
{
    const NativeKeyRow& row = GetParam();
    EXPECT_EQ(int(QtKeyCode(row.key, row.native)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, QtKeyCodeTest,
    ::testing::Values(NativeKeyRow{"ReturnIsEnter", Qt::Key_Return, 13, Qt::Key_Enter},
                      NativeKeyRow{"LeftWindowsHasNoRow", Qt::Key_Super_L, 91, Qt::Key_Super_L},
                      NativeKeyRow{"KeypadSeparatorIsComma", Qt::Key_Comma, 108, Qt::Key_Comma},
                      NativeKeyRow{"CyrillicLetterIsLatin", CYRILLIC_EF, 65, Qt::Key_A},
                      NativeKeyRow{"RussianLayoutXKeycode38", CYRILLIC_EF, VirtualKeyFromXKeycode(38), Qt::Key_A},
                      NativeKeyRow{"DigitIsItself", Qt::Key_Exclam, '1', Qt::Key_1},
                      NativeKeyRow{"EqualArgumentsPassThrough", 300, 300, 300},
                      NativeKeyRow{"KeypadSevenIsSeven", Qt::Key_Home, VirtualKeyFromXKeycode(79), Qt::Key_7},
                      NativeKeyRow{"F12", Qt::Key_F12, 123, Qt::Key_F12}),
    Testing::RowName());

class ErrorLines : public google::LogSink
{
public:
    ErrorLines() { google::AddLogSink(this); }
    ~ErrorLines() override { google::RemoveLogSink(this); }
    void send(google::LogSeverity severity, const char*, const char*, int, const google::LogMessageTime&,
              const char* message, size_t length) override
    {
        if (severity == google::GLOG_ERROR)
            lines.emplace_back(message, length);
    }
    std::vector<std::string> lines;
};

TEST(QtKeyCodeTest, AMissingKeyLogsOneErrorAndGivesTheKey)
{
    ErrorLines errors;
    EXPECT_EQ(int(QtKeyCode(0x1000000, 0xe7)), 0x1000000);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "Can't map nativeVirtualKey 0xe7 to Qt::Key 0x1000000");
}

} // namespace
