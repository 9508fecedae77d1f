#include "Applications/GlimmoraPlugins/Interfaces/IPaintToolsRegistrator.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

/// Reads the registry's tables, as the paint-tool switch does. Each test
/// uses mode names of its own: the tables live as long as the process.
class Registry : public IPaintToolsRegistrator
{
public:
    static const PaintMode* Find(const std::string& name)
    {
        const auto found = s_paintModes.find(name);
        return found == s_paintModes.end() ? nullptr : &found->second;
    }
    static size_t CountCached(const std::string& name) { return s_cachedPaintModes.count(name); }
};

IPaintToolsRegistrator::PaintMode Mode(int toolsId, const std::string& statistic)
{
    IPaintToolsRegistrator::PaintMode mode;
    mode.toolsId = toolsId;
    mode.statisticSettings.SetName(statistic);
    return mode;
}

TEST(PaintToolsRegistratorTest, ALaterRegistrationReplacesTheValues)
{
    IPaintToolsRegistrator::PaintMode first = Mode(8, "first");
    first.settingsPainterCreator = [] { return boost::intrusive_ptr<PhotoCore::ISettingsPainter>(); };
    IPaintToolsRegistrator::RegisterPaintTool("REPLACED", first, false);
    const IPaintToolsRegistrator::PaintMode* stored = Registry::Find("REPLACED");
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->settingsPainterCreator);

    IPaintToolsRegistrator::RegisterPaintTool("REPLACED", Mode(6, "second"), false);
    // The entry itself stays where it was; its values are the second ones.
    EXPECT_EQ(Registry::Find("REPLACED"), stored);
    EXPECT_EQ(stored->toolsId, 6);
    EXPECT_EQ(stored->statisticSettings.GetName(), "second");
    EXPECT_FALSE(stored->settingsPainterCreator);
    EXPECT_FALSE(stored->drawingToolCreator);
}

TEST(PaintToolsRegistratorTest, ANameOnceCachedStaysCachedOnce)
{
    IPaintToolsRegistrator::RegisterPaintTool("CACHED", Mode(6, ""), true);
    IPaintToolsRegistrator::RegisterPaintTool("CACHED", Mode(6, ""), true);
    EXPECT_EQ(Registry::CountCached("CACHED"), 1u);
    IPaintToolsRegistrator::RegisterPaintTool("CACHED", Mode(6, ""), false);
    EXPECT_EQ(Registry::CountCached("CACHED"), 1u);

    IPaintToolsRegistrator::RegisterPaintTool("UNCACHED", Mode(0, ""), false);
    EXPECT_NE(Registry::Find("UNCACHED"), nullptr);
    EXPECT_EQ(Registry::CountCached("UNCACHED"), 0u);
}

} // namespace
