#include "ParamCore/Color.h"
#include "ParamCore/CropInfo.h"
#include "ParamCore/Point.h"
#include "ParamCore/Settings.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Orvane::Proc;

namespace {

// A class that keeps every base answer.
class PlainSettings final : public Settings
{
public:
    inline static const std::string CLASS_ID{"TEST_PLAIN"};
    const std::string& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new PlainSettings(*this); }
};

TEST(SettingsTest, BaseAnswersNeverUnchangedAndAlwaysRuns)
{
    const PlainSettings a;
    const PlainSettings b;
    EXPECT_FALSE(a.IsEqualTo(b));
    EXPECT_FALSE(a.IsEqualTo(a));
    EXPECT_FALSE(a.IsEmpty());
}

TEST(SettingsTest, DeserializeLeavesObjectUsable)
{
    PlainSettings a;
    a.Deserialize("anything");
    EXPECT_EQ(a.GetClassId(), "TEST_PLAIN");
    std::unique_ptr<Settings> clone(a.Clone());
    EXPECT_EQ(&clone->GetClassId(), &PlainSettings::CLASS_ID);
}

TEST(ColorTest, ChannelsAndConstants)
{
    EXPECT_EQ(Color::White(), Color(255, 255, 255, 255));
    EXPECT_EQ(Color::Black(), Color(0, 0, 0, 255));
    EXPECT_EQ(Color::Black(0), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::Transparent().a, 0);
    EXPECT_NE(Color(1, 2, 3, 4), Color(1, 2, 3, 5));
    EXPECT_NE(Color(1, 2, 3, 4), Color(0, 2, 3, 4));
}

TEST(GeometryTest, PointAndCropInfoCompareEveryMember)
{
    EXPECT_EQ(Geometry::Point<int>(1, 2), Geometry::Point<int>(1, 2));
    EXPECT_NE(Geometry::Point<int>(1, 2), Geometry::Point<int>(2, 1));
    EXPECT_EQ(Geometry::Point<int>(), Geometry::Point<int>(0, 0));
    const CropInfo crop(1, 2, 3, 4);
    EXPECT_EQ(crop.left, 1);
    EXPECT_EQ(crop.right, 2);
    EXPECT_EQ(crop.top, 3);
    EXPECT_EQ(crop.bottom, 4);
    EXPECT_NE(crop, CropInfo(1, 2, 3, 5));
    EXPECT_EQ(CropInfo(), CropInfo(0, 0, 0, 0));
}

} // namespace
