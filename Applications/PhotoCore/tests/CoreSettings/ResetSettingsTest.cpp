#include "Applications/PhotoCore/CoreSettings/ResetSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsDebugInfo.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(ResetSettings, ADefaultRequestNamesNoStepKeepsNothingAndHasNoTool)
{
    const PhotoCore::ResetSettings reset;
    EXPECT_EQ(reset.GetIndex(), 0xFFFFFFFFu);
    EXPECT_FALSE(reset.GetKeepSrcMask());
    EXPECT_FALSE(reset.GetKeepCurrentMask());
    EXPECT_EQ(reset.GetToolId().GetCurrentToolID(), PhotoCore::IToolsId::NONE);
    EXPECT_EQ(PhotoCore::SettingsDebugInfo().GetValue(), 0);
}

TEST(ResetSettings, TakesTheToolAndFlagOfAnotherId)
{
    PhotoCore::ResetSettings reset(3);
    PhotoCore::ToolsId tool(PhotoCore::IToolsId::RETOUCH);
    tool.SetPreserveToolIdOnUndo(false);
    reset.SetToolId(tool);
    reset.SetKeepCurrentMask(true);
    const PhotoCore::ResetSettings copy(reset);
    EXPECT_EQ(copy.GetIndex(), 3u);
    EXPECT_TRUE(copy.GetKeepCurrentMask());
    EXPECT_EQ(copy.GetToolId().GetCurrentToolID(), PhotoCore::IToolsId::RETOUCH);
    EXPECT_FALSE(copy.GetToolId().GetPreserveToolIdOnUndo());
}

} // namespace
