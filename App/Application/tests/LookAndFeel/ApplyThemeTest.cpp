// ApplyTheme: joining the sheets, the font variables of "fonts.json", the
// fonts of "fonts.manifest" and the hand-over to the style-sheet expander.
#include "App/Application/LookAndFeel/LookAndFeelManager.h"
#include "LookAndFeelTestSupport.h"
#include "Utils/QssExpander/IQssExpander.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QTextCodec>

#include <memory>
#include <string>
#include <vector>

using namespace Orvane;
using Testing::LogCapture;
using Testing::ResourcesRoot;
using Testing::TemporaryFiles;

namespace {

using Description = App::ILookAndFeelManager::ThemeDescription;

class RecordingExpander : public IQssExpander
{
public:
    void Process(QString& sheet) override
    {
        inputs.push_back(sheet.toStdString());
        sheet += QStringLiteral("/*expanded*/");
    }
    std::vector<std::string> inputs;
};

class ApplyThemeTest : public ::testing::Test
{
protected:
    ApplyThemeTest()
    {
        for (const char* locale : {"ru_RU", "de_DE"})
            m_root.AddLocale(locale);
        m_manager = std::make_unique<App::LookAndFeelManager>(ioPath(m_root.Utf8Path()), "ThemeName",
                                                              std::list<std::string>(), std::list<std::string>());
    }

    std::string Apply(const Description& description)
    {
        m_manager->ApplyTheme(description);
        return m_manager->GetUnitedStylesheet();
    }

    ResourcesRoot m_root;
    TemporaryFiles m_files;
    std::unique_ptr<App::LookAndFeelManager> m_manager;
};

TEST_F(ApplyThemeTest, EmptyDescriptionGivesAnEmptySheetThatStillGoesToTheExpander)
{
    auto expander = std::make_shared<RecordingExpander>();
    m_manager->SetQssExpander(expander);
    EXPECT_EQ(Apply(Description()), "/*expanded*/");
    EXPECT_EQ(expander->inputs, (std::vector<std::string>{""}));
}

TEST_F(ApplyThemeTest, SheetsJoinEachWithALineFeedEvenWhenMissing)
{
    Description description;
    description.styleSheets = {m_files.Write("a.qss", "a{}"), "/no/such/sheet.qss", m_files.Write("b.qss", "b{}\r\n")};
    EXPECT_EQ(Apply(description), "a{}\n\nb{}\n\n");
}

TEST_F(ApplyThemeTest, SheetsAreReadAsUtf8)
{
    Description description;
    description.styleSheets = {m_files.Write("u.qss", "QLabel { qproperty-text: \"Grüße\"; }")};
    EXPECT_EQ(Apply(description), "QLabel { qproperty-text: \"Grüße\"; }\n");
}

TEST_F(ApplyThemeTest, FontVariablesGoFromGeneralToSpecific)
{
    const struct
    {
        const char* name;
        const char* locale;
        const char* json;
        const char* expected;
    } rows[] = {
        {"locale of the platform wins", "ru_RU",
         R"({"all_platforms": {"all_languages": {"size": 12}}, "win": {"all_languages": {"size": 13}, "ru_RU": {"size": 14}}})",
         "a { font-size: 14; }"},
        {"all languages of the platform", "de_DE",
         R"({"all_platforms": {"all_languages": {"size": 12}}, "win": {"all_languages": {"size": 13}, "ru_RU": {"size": 14}}})",
         "a { font-size: 13; }"},
        {"platform beats a locale of all platforms", "ru_RU",
         R"({"all_platforms": {"ru_RU": {"size": 15}}, "win": {"all_languages": {"size": 13}}})",
         "a { font-size: 13; }"},
        {"locale of all platforms beats all languages", "ru_RU",
         R"({"all_platforms": {"all_languages": {"size": 12}, "ru_RU": {"size": 15}}})", "a { font-size: 15; }"},
        {"other platforms are ignored", "ru_RU", R"({"mac": {"all_languages": {"size": 16}}})",
         "a { font-size: @size; }"},
        {"strings stay text", "de_DE", R"({"win": {"all_languages": {"size": "9pt"}}})", "a { font-size: 9pt; }"},
        {"malformed JSON gives no variables", "de_DE", R"({"win": {"all_languages": {"size": 9)",
         "a { font-size: @size; }"},
        {"top level that is no object", "de_DE", R"([1, 2])", "a { font-size: @size; }"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_manager->SetLocale(row.locale);
        ASSERT_EQ(m_manager->GetCurrentLocale(), row.locale);
        Description description;
        description.fontVariableFiles = {m_files.Write("fonts.json", row.json)};
        description.styleSheets = {m_files.Write("s.qss", "a { font-size: @size; }")};
        EXPECT_EQ(Apply(description), std::string(row.expected) + "\n");
    }
}

TEST_F(ApplyThemeTest, LaterFontFilesOverrideEarlierOnes)
{
    m_manager->SetLocale("de_DE");
    Description description;
    description.fontVariableFiles = {m_files.Write("1.json", R"({"win": {"de_DE": {"size": 1, "family": "One"}}})"),
                                     "/no/such/fonts.json",
                                     m_files.Write("2.json", R"({"all_platforms": {"all_languages": {"size": 2}}})")};
    description.styleSheets = {m_files.Write("s.qss", "@family @size")};
    EXPECT_EQ(Apply(description), "One 2\n");
}

TEST_F(ApplyThemeTest, ShorterVariableNamesAreReplacedFirst)
{
    Description description;
    description.fontVariableFiles = {
        m_files.Write("fonts.json", R"({"win": {"all_languages": {"font": "Arial", "fontSize": "10pt"}}})")};
    description.styleSheets = {m_files.Write("s.qss", "a { font-size: @fontSize; }")};
    EXPECT_EQ(Apply(description), "a { font-size: ArialSize; }\n");
}

TEST_F(ApplyThemeTest, FontsJsonIsReadAsUtf8WhateverTheLocaleEncoding)
{
    QTextCodec* previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));

    Description description;
    description.fontVariableFiles = {
        m_files.Write("fonts.json", R"({"win": {"all_languages": {"family": "\"Ünïcødé Sans\", 思源黑体"}}})")};
    description.styleSheets = {m_files.Write("s.qss", "QWidget { font-family: @family; }")};
    const std::string sheet = Apply(description);

    QTextCodec::setCodecForLocale(previous);
    EXPECT_EQ(sheet, "QWidget { font-family: \"Ünïcødé Sans\", 思源黑体; }\n");
}

TEST_F(ApplyThemeTest, FontsJsonWithAByteOrderMarkIsDecodedByIt)
{
    QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
    QByteArray bytes("\xFF\xFE", 2);
    bytes += utf16->fromUnicode(QStringLiteral(R"({"win": {"all_languages": {"family": "Ærø"}}})"));
    Description description;
    description.fontVariableFiles = {m_files.Write("fonts.json", bytes)};
    description.styleSheets = {m_files.Write("s.qss", "@family")};
    EXPECT_EQ(Apply(description), "Ærø\n");
}

TEST_F(ApplyThemeTest, ManifestRegistersEveryWordAndNoEmptyOne)
{
    LogCapture log;
    Description description;
    description.fontManifests = {m_files.Write("fonts.manifest", "/no/such/one.ttf\n  /no/such/two.ttf\n\n"),
                                 "/no/such/fonts.manifest", m_files.Write("empty.manifest", " \n\t")};
    Apply(description);

    const std::vector<std::string> warnings = log.Texts(google::GLOG_WARNING);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Cannot register the application font [/no/such/one.ttf]",
                                                  "Cannot register the application font [/no/such/two.ttf]"}));
}

TEST_F(ApplyThemeTest, ManifestFontsBecomeApplicationFonts)
{
    const char* const font = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    if (!QFile::exists(font))
        GTEST_SKIP() << "no font file at " << font;
    LogCapture log;
    Description description;
    description.fontManifests = {m_files.Write("fonts.manifest", QByteArray(font) + "\n")};
    Apply(description);
    EXPECT_TRUE(log.Texts(google::GLOG_WARNING).empty());
    EXPECT_TRUE(QFontDatabase().families().contains(QStringLiteral("DejaVu Sans Mono")));
}

TEST_F(ApplyThemeTest, TheExpanderSeesTheSubstitutedSheetOnce)
{
    auto expander = std::make_shared<RecordingExpander>();
    m_manager->SetQssExpander(expander);
    Description description;
    description.fontVariableFiles = {m_files.Write("fonts.json", R"({"win": {"all_languages": {"f": "Sans"}}})")};
    description.styleSheets = {m_files.Write("s.qss", "a { font-family: @f; @SIZE(1); }")};

    EXPECT_EQ(Apply(description), "a { font-family: Sans; @SIZE(1); }\n/*expanded*/");
    EXPECT_EQ(expander->inputs, (std::vector<std::string>{"a { font-family: Sans; @SIZE(1); }\n"}));

    m_manager->SetQssExpander(nullptr);
    EXPECT_EQ(Apply(description), "a { font-family: Sans; @SIZE(1); }\n");
    EXPECT_EQ(expander->inputs.size(), 1u);
}

TEST_F(ApplyThemeTest, ALocaleSwitchTakesEffectAtTheNextApply)
{
    Description description;
    description.fontVariableFiles = {
        m_files.Write("fonts.json", R"({"win": {"de_DE": {"size": 13}, "ru_RU": {"size": 14}}})")};
    description.styleSheets = {m_files.Write("s.qss", "@size")};
    m_manager->SetLocale("de_DE");
    EXPECT_EQ(Apply(description), "13\n");
    m_manager->SetLocale("ru_RU");
    EXPECT_EQ(m_manager->GetUnitedStylesheet(), "13\n");
    EXPECT_EQ(Apply(description), "14\n");
}

} // namespace
