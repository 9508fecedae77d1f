#include "Utils/QssExpander/QssExpander.h"

#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace Orvane;

namespace {

QString Expand(const QString& input)
{
    QString sheet = input;
    QssExpander().Process(sheet);
    return sheet;
}

TEST(QssExpanderTest, WorkedExampleGivesItsThreeLines)
{
    const QString input =
        QStringList{
            QStringLiteral("@@accent #2d8cf0"),
            QStringLiteral("@@button(name, w, h) @{"),
            QStringLiteral("    QPushButton#%name { @SIZE(%w, %h); }"),
            QStringLiteral("@}"),
            QStringLiteral("QLabel { color: @accent; }"),
            QStringLiteral("@button(ok, 24, 32)"),
            QStringLiteral("@BORDER_IMAGE_STATE(QToolButton#close, :/icons/close_%1.png, n h|cn)"),
        }
            .join(QLatin1Char('\n'));

    const QString expected =
        QStringList{
            QStringLiteral("QLabel { color: #2d8cf0; }"),
            QStringLiteral("QPushButton#ok { min-width: 24px; min-height: 32px; max-width: 24px; max-height: 32px; }"),
            QStringLiteral("QToolButton#close { border-image: url(:/icons/close_normal.png); } "
                           "QToolButton#close:hover { border-image: url(:/icons/close_hover.png); } "
                           "QToolButton#close:checked { border-image: url(:/icons/close_hover.png); } "),
        }
            .join(QLatin1Char('\n'));

    EXPECT_EQ(Expand(input), expected);
}

TEST(QssExpanderTest, BorderImageAtlasGivesTheSlotInsets)
{
    EXPECT_EQ(Expand(QStringLiteral("@BORDER_IMAGE_ATLAS(QCheckBox::indicator, :/img/check.png, 16, n h _ cn)")),
              QStringLiteral(
                  "QCheckBox::indicator { border-image: url(:/img/check.png) 0 96 0 0 stretch stretch; } "
                  "QCheckBox::indicator:hover { border-image: url(:/img/check.png) 0 64 0 32 stretch stretch; } "
                  "QCheckBox::indicator:checked { border-image: url(:/img/check.png) 0 0 0 96 stretch stretch; } "));
}

TEST(QssExpanderTest, BorderImageAtlasLeavesAPlaceMarkerOfThePathAlone)
{
    EXPECT_EQ(Expand(QStringLiteral("@BORDER_IMAGE_ATLAS(a, :/p_%1.png, 8, n h)")),
              QStringLiteral("a { border-image: url(:/p_%1.png) 0 16 0 0 stretch stretch; } "
                             "a:hover { border-image: url(:/p_%1.png) 0 0 0 16 stretch stretch; } "));
}

struct Case
{
    const char* name;
    const char* input;
    const char* expected;
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

class QssExpanderCaseTest : public ::testing::TestWithParam<Case>
{};

TEST_P(QssExpanderCaseTest, Expands)
{
    EXPECT_EQ(Expand(QString::fromUtf8(GetParam().input)).toStdString(), std::string(GetParam().expected));
}

const Case kCases[] = {
    {"SheetWithoutAtIsUnchanged", "QLabel { color: red; }\n\nQWidget{}", "QLabel { color: red; }\n\nQWidget{}"},
    {"IndentedDefinitionGoesWithItsIndentationAndLineBreak", "a {}\n  \t@@x 1\nb {}", "a {}\nb {}"},
    {"TextBeforeADefinitionStaysAndJoinsTheNextLine", "a { @@x 1\n}", "a {}"},
    {"DefinitionTakesItsValueFromTheNextNonBlankLine", "@@x\n\n  red\nQLabel{color:@x;}", "QLabel{color:red;}"},
    {"DefinitionAtTheEndOfTheSheetIsRemoved", "a{}\n@@x", "a{}\n"},
    {"SimpleValueKeepsTrailingWhiteSpace", "@@x red  \na{color:@x;}", "a{color:red  ;}"},
    {"TextAfterABlockStays", "@@b @{ x @} tail\n@b", "tail\nx"},
    {"DefinitionRightAfterABlockOnItsLine", "@@a @{ x @} @@b 1\nQ{@a @b}", "Q{x 1}"},
    {"BlockEndedByALineBreakIsRemovedWithIt", "@@b @{\n  x\n@}  \n@b", "x"},
    {"EmptyBlockLeavesItsUsagesAlone", "@@b @{ \n @}\n@b;", "@b;"},
    {"RedefinitionReplacesTheBodyAndKeepsTheParameters", "@@f(a) [%a]\n@@f <%a>\n@f(1)", "<1>"},
    {"RedefinitionWithParametersReplacesThem", "@@f(a) [%a]\n@@f(b) <%b%a>\n@f(1)", "<1%a>"},
    {"UsageBeforeItsDefinitionStays", "@x\n@@x red\n", "@x\n"},
    {"EmptyNameIsADefinitionToo", "@@ !\nx @ y", "x ! y"},
    {"CommandNamesAreCaseSensitive", "@size(10)", "@size(10)"},
    {"CommandTakesTheSemicolonsAfterIt", "@SIZE(10);; x",
     "min-width: 10px; min-height: 10px; max-width: 10px; max-height: 10px; x"},
    {"DefinitionLeavesTheSemicolonAfterIt", "@@c red\na: @c;", "a: red;"},
    {"EmptyListIsOneEmptyArgument", "@SIZE()", "min-width: px; min-height: px; max-width: px; max-height: px;"},
    {"CommandWithoutListStays", "@SIZE;", "@SIZE;"},
    {"ArgumentsAreNotExpandedBeforeInsertion", "@@w 5\n@WIDTH(@w)", "min-width: @wpx; max-width: @wpx;"},
    {"PrefixParameterNamesInterfere", "@@f(a, ab) %a|%ab\n@f(1, 2)", "1|1b"},
    {"QuotesAndParenthesesKeepCommasInAnArgument", "@@f(a, b) [%a][%b]\n@f(\"x, y\", (1, 2))", "[\"x, y\"][(1, 2)]"},
    {"ParenthesisInsideQuotesStillClosesTheList", "@@f(a) <%a>\n@f(\")\", 1)", "<\">\", 1)"},
    {"NamesTakeLettersOfAnyScript", "@@цвет red\na: @цвет;", "a: red;"},
    {"HyphenEndsAName", "@@my red\na: @my-colour;", "a: red-colour;"},
    {"UnknownNameStays", "a { image: url(me@host.png); }", "a { image: url(me@host.png); }"},
    {"SurplusArgumentsAreIgnored", "@@f(a) %a\n@f(1, 2)", "1"},
    {"DefinitionShadowsACommand", "@@SIZE big\n@SIZE(1);", "big;"},
    {"UnterminatedUsageStays", "@SIZE(10", "@SIZE(10"},
    {"UnterminatedParameterListLeavesTheDefinition", "@@f(a\n@f", "@@f(a\n@f"},
    {"UnterminatedBlockLeavesTheDefinitionAndExpandsTheRest", "@@b @{ x @SIZE(1)",
     "@@b @{ x min-width: 1px; min-height: 1px; max-width: 1px; max-height: 1px;"},
    {"DefinitionFromAnExpansion", "@@mk @{ @@c red @}\n@mk\na: @c;", "a: red;"},
    {"DefinitionsUseDefinitions", "@@a red\n@@b color: @a;\nx { @b }", "x { color: red; }"},
    {"SizeWithThreeArgumentsStays", "@SIZE(1, 2, 3)", "@SIZE(1, 2, 3)"},
    {"SizeWithFourArguments", "@SIZE(1, 2, 3, 4)", "min-width: 1px; min-height: 2px; max-width: 3px; max-height: 4px;"},
    {"WidthWithTwoArguments", "@WIDTH(1, 2)", "min-width: 1px; max-width: 2px;"},
    {"WidthWithFourArgumentsStays", "@WIDTH(1, 2, 3, 4)", "@WIDTH(1, 2, 3, 4)"},
    {"HeightWithOneArgument", "@HEIGHT(3)", "min-height: 3px; max-height: 3px;"},
    {"MinSizeWithTwoArguments", "@MIN_SIZE(1, 2)", "min-width: 1px; min-height: 2px;"},
    {"MaxSizeWithOneArgument", "@MAX_SIZE(4)", "max-width: 4px; max-height: 4px;"},
    {"StateGroupsAreSplitAtSpacesOnly", "@BORDER_IMAGE_STATE(a, p_%1.png, n\th)", "a { border-image: url(p_.png); } "},
    {"FocusCodeFirstFillsAnEmptyName", "@BORDER_IMAGE_STATE(a, p_%1.png, f|h)",
     "a:focus { border-image: url(p_.png); } a:hover { border-image: url(p_.png); } "},
    {"FocusCodeLaterWorks", "@BORDER_IMAGE_STATE(a, p_%1.png, h|f)",
     "a:hover { border-image: url(p_hover.png); } a:focus { border-image: url(p_hover.png); } "},
    {"StatePathWithoutMarkerStays", "@BORDER_IMAGE_STATE(a, p.png, n d)",
     "a { border-image: url(p.png); } a:disabled { border-image: url(p.png); } "},
    {"StateGroupOfBarsAloneGivesNoRule", "@BORDER_IMAGE_STATE(a, p_%1, | cd)",
     "a:checked:disabled { border-image: url(p_checked_disabled); } "},
    {"StateWithoutGroupsStays", "@BORDER_IMAGE_STATE(a, p, );", "@BORDER_IMAGE_STATE(a, p, );"},
    {"AtlasWithAWidthThatIsNoIntegerStays", "@BORDER_IMAGE_ATLAS(a, p.png, x, n h);",
     "@BORDER_IMAGE_ATLAS(a, p.png, x, n h);"},
    {"AtlasWithZeroWidthStays", "@BORDER_IMAGE_ATLAS(a, p.png, 0, n h)", "@BORDER_IMAGE_ATLAS(a, p.png, 0, n h)"},
    {"AtlasOfBlankSlotsOnlyStays", "@BORDER_IMAGE_ATLAS(a, p.png, 4, _ _)", "@BORDER_IMAGE_ATLAS(a, p.png, 4, _ _)"},
    {"AtlasGroupWithSeveralCodes", "@BORDER_IMAGE_ATLAS(a, p, 1, on|off)",
     "a:on { border-image: url(p) 0 0 0 0 stretch stretch; } a:off { border-image: url(p) 0 0 0 0 stretch stretch; } "},
};

INSTANTIATE_TEST_SUITE_P(Dialect, QssExpanderCaseTest, ::testing::ValuesIn(kCases), Testing::RowName());

TEST(QssExpanderTest, SelfReferencingDefinitionEndsAndIsLogged)
{
    const struct
    {
        const char* name;
        const char* sheet;
    } sheets[] = {
        {"direct", "@@a @a\nx { @a }"},
        {"growing", "@@a x@a\ny { @a }"},
        {"mutual", "@@a @b\n@@b [@a]\nz { @a }"},
        {"block", "@@a(v) @{ [%v @a(%v)] @}\nq { @a(1) }"},
    };
    for (const auto& row : sheets) {
        SCOPED_TRACE(row.name);
        Testing::LogCapture warnings(google::GLOG_WARNING);
        const QString result = Expand(QString::fromUtf8(row.sheet));
        EXPECT_TRUE(result.contains(QLatin1Char('@'))) << result.toStdString();
        const std::vector<std::string> lines = warnings.Texts(google::GLOG_WARNING);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines.front().find("nesting depth"), std::string::npos) << lines.front();
    }
}

TEST(QssExpanderTest, ExponentialDefinitionsAreCutOff)
{
    // Each level doubles the text: 25 levels would be 2^25 usages, each
    // within the nesting limit.
    QString sheet;
    for (int level = 0; level < 25; ++level)
        sheet += QStringLiteral("@@d%1 @d%2 @d%2\n").arg(level).arg(level + 1);
    sheet += QStringLiteral("@@d25 x\nw { @d0 }");
    Testing::LogCapture warnings(google::GLOG_WARNING);
    QssExpander().Process(sheet);
    EXPECT_TRUE(sheet.startsWith(QLatin1String("w { x x x")));
    EXPECT_LT(sheet.size(), 2 * 1024 * 1024);
    ASSERT_EQ(warnings.Texts(google::GLOG_WARNING).size(), 1u);
    EXPECT_NE(warnings.Texts(google::GLOG_WARNING).front().find("expansion stopped after"), std::string::npos);
}

TEST(QssExpanderTest, SearchesForUnclosedListsAreBounded)
{
    // Every "@a(" searches to the end of the sheet for its ")".
    QString sheet = QStringLiteral("@SIZE(1)\n");
    for (int i = 0; i < 30000; ++i)
        sheet += QStringLiteral("@a(");
    const QString tail = sheet.mid(9);
    Testing::LogCapture warnings(google::GLOG_WARNING);
    QssExpander().Process(sheet);
    EXPECT_EQ(sheet.mid(sheet.indexOf(QLatin1Char('\n')) + 1), tail);
    EXPECT_TRUE(sheet.startsWith(QLatin1String("min-width: 1px;")));
    ASSERT_EQ(warnings.Texts(google::GLOG_WARNING).size(), 1u);
    EXPECT_NE(warnings.Texts(google::GLOG_WARNING).front().find("searching"), std::string::npos);
}

TEST(QssExpanderTest, DefinitionsDoNotCarryOverToTheNextCall)
{
    QssExpander expander;
    QString first = QStringLiteral("@@c red\na: @c;");
    expander.Process(first);
    EXPECT_EQ(first, QStringLiteral("a: red;"));
    QString second = QStringLiteral("b: @c;");
    expander.Process(second);
    EXPECT_EQ(second, QStringLiteral("b: @c;"));
}

class ExpanderWithRadius : public QssExpander
{
protected:
    QString PerformCommand(QStringView name, const QVector<QStringRef>& arguments) const override
    {
        if (name == QLatin1String("RADIUS") && arguments.size() == 1)
            return QStringLiteral("border-radius: %1px;").arg(arguments.front().toString());
        return QssExpander::PerformCommand(name, arguments);
    }
};

TEST(QssExpanderTest, DerivedClassAddsCommandsThroughPerformCommand)
{
    QString sheet = QStringLiteral("a { @RADIUS(4); @WIDTH(2); }");
    ExpanderWithRadius().Process(sheet);
    EXPECT_EQ(sheet, QStringLiteral("a { border-radius: 4px; min-width: 2px; max-width: 2px; }"));
}

TEST(QssExpanderTest, WorksThroughTheInterfaceAndCopies)
{
    std::shared_ptr<IQssExpander> expander = std::make_shared<QssExpander>();
    QssExpander copy(*static_cast<QssExpander*>(expander.get()));
    QssExpander moved(std::move(copy));
    QString sheet = QStringLiteral("@HEIGHT(7)");
    expander->Process(sheet);
    QString again = QStringLiteral("@HEIGHT(7)");
    moved.Process(again);
    EXPECT_EQ(sheet, QStringLiteral("min-height: 7px; max-height: 7px;"));
    EXPECT_EQ(again, sheet);
}

} // namespace
