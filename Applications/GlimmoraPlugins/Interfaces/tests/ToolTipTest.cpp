#include "Applications/GlimmoraPlugins/Interfaces/IToolTip.h"
#include "Applications/GlimmoraPlugins/Interfaces/IToolTipProvider.h"
#include "Applications/GlimmoraPlugins/Interfaces/Position.h"
#include "TestSupport/Basics/RowName.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

struct PositionCase
{
    const char* name;
    const char* text;
    int position;
};

// Configuration files name one flag each, spelt exactly.
const PositionCase kPositions[] = {
    {"None", "Position::None", 0},
    {"Bottom", "Position::Bottom", 1},
    {"Top", "Position::Top", 2},
    {"Left", "Position::Left", 4},
    {"Right", "Position::Right", 8},
    {"OtherCase", "position::right", 0},
    {"BareWord", "Right", 0},
    {"Combined", "Position::Bottom|Position::Right", 0},
    {"TrailingBlank", "Position::Right ", 0},
    {"Empty", "", 0},
};

class PositionFromStringTest : public ::testing::TestWithParam<PositionCase>
{};

TEST_P(PositionFromStringTest, MapsExactNamesOnly)
{
    EXPECT_EQ(PositionFromString(QString::fromUtf8(GetParam().text)), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Names, PositionFromStringTest, ::testing::ValuesIn(kPositions), Testing::RowName());

class TextOnlyProvider : public IToolTipProvider
{
public:
    QString GetText() override { return "Drag to adjust"; }
    std::string GetName() override { return "TextOnly"; }
};

TEST(ToolTipProviderTest, AProviderWithTextAndNameOnlyShowsAPlainTipOncePerRun)
{
    TextOnlyProvider provider;
    EXPECT_TRUE(provider.GetAnimationPath().isEmpty());
    EXPECT_TRUE(provider.GetLearnMoreUrl().url.isEmpty());
    EXPECT_TRUE(provider.GetLearnMoreUrl().text.isEmpty());
    EXPECT_EQ(provider.GetShowType(), IToolTipProvider::OncePerRun);
    const std::function<void()> onClick = provider.GetOnClickHandler();
    ASSERT_TRUE(onClick);
    EXPECT_NO_THROW(onClick());
}

TEST(ToolTipInitTest, AProviderAloneGetsTheCommonPlacement)
{
    const auto provider = std::make_shared<TextOnlyProvider>();
    const IToolTip::Init init(provider);
    EXPECT_EQ(init.provider, provider);
    EXPECT_EQ(init.hideDelay, 1200);
    EXPECT_EQ(init.offsetX, 30);
    EXPECT_EQ(init.offsetY, 30);
    EXPECT_EQ(init.target, nullptr);
    EXPECT_EQ(init.anchorPosition, 9);
    EXPECT_EQ(init.tipAlignment, 0);
}

} // namespace
