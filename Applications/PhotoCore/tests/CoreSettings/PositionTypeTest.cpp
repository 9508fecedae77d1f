#include "Applications/PhotoCore/CoreSettings/PositionType.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::PositionType;
using PhotoCore::ROI;
using Testing::ChildNames;
using Point = Proc::Geometry::Point<double>;

namespace {

Core::Property Written(const PositionType& position)
{
    Core::Property node("position");
    position.Serialize(PhotoUtil::SerializerProperty::Create(node));
    return node;
}

PositionType At(double x, double y, double angle)
{
    PositionType position(x, y);
    position.rotationAngle = angle;
    return position;
}

struct TransposeRow
{
    const char* name;
    int angle;
    PositionType turned;
};

class PositionTranspose : public testing::TestWithParam<TransposeRow>
{};

TEST_P(PositionTranspose, TurnsTheCentreAndKeepsTheAngleWithinAHalfTurn)
{
    PositionType position = At(0.2, 0.3, 100);
    position.Transpose(Proc::SettingsEffectTranspose(GetParam().angle));
    EXPECT_NEAR(position.x, GetParam().turned.x, 1e-12);
    EXPECT_NEAR(position.y, GetParam().turned.y, 1e-12);
    EXPECT_DOUBLE_EQ(position.rotationAngle, GetParam().turned.rotationAngle);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, PositionTranspose,
                         testing::Values(TransposeRow{"QuarterTurn", 90, At(0.7, 0.2, -170)},
                                         TransposeRow{"HalfTurn", 180, At(0.8, 0.7, -80)},
                                         TransposeRow{"ThreeQuarterTurn", 270, At(0.3, 0.8, 10)},
                                         TransposeRow{"NoTurn", 0, At(0.2, 0.3, 100)}),
                         Testing::RowName());

TEST(PositionType, ADefaultPositionWritesNoKey)
{
    EXPECT_TRUE(ChildNames(Written(PositionType())).empty());
    EXPECT_TRUE(ChildNames(Written(At(0.500005, 0.49999, -0.00001))).empty());
}

TEST(PositionType, WritesMovedValuesAndReadsThemBack)
{
    PositionType position = At(0.25, 0.500011, 45);
    position.positionDefault = false;
    Core::Property node = Written(position);
    EXPECT_EQ(ChildNames(node),
              (std::vector<std::string>{"PositionX", "PositionY", "RotationAngle", "PositionDefault"}));
    PositionType read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read, position);

    Core::Property onlyX("position");
    onlyX.SetChild("PositionX", 0.1);
    read.Deserialize(PhotoUtil::SerializerProperty::Create(onlyX));
    PositionType expected = At(0.1, 0.500011, 45);
    expected.positionDefault = false;
    EXPECT_EQ(read, expected);
}

TEST(PositionType, ComparesWithinTheToleranceAndByTheFlag)
{
    EXPECT_EQ(PositionType(0.5000001, 0.5), PositionType());
    PositionType placed;
    placed.positionDefault = false;
    EXPECT_NE(placed, PositionType());
    EXPECT_NE(At(0.5, 0.5, 0.00002), PositionType());
}

TEST(PositionType, MovingKeepsTheFlagAndTheLocationStatistic)
{
    const PositionType moved = PositionType() + Point(0.1, 0);
    EXPECT_DOUBLE_EQ(moved.x, 0.6);
    EXPECT_TRUE(moved.positionDefault);
    std::map<std::string, std::string> params;
    moved.FillStatisticsParams(params);
    EXPECT_EQ(params["LOCATION_CHANGE"], "NO");

    PositionType placed = moved - Point(0.1, 0.2);
    EXPECT_DOUBLE_EQ(placed.x, 0.5);
    EXPECT_DOUBLE_EQ(placed.y, 0.3);
    placed.positionDefault = false;
    placed.FillStatisticsParams(params);
    EXPECT_EQ(params["LOCATION_CHANGE"], "YES");

    placed += Point(0.25, 0.25);
    placed -= Point(0.5, 0);
    EXPECT_EQ(placed.GetPoint(), Point(0.25, 0.55));
}

TEST(PositionType, ResetKeepsTheFlag)
{
    PositionType position = At(0.1, 0.9, 30);
    position.positionDefault = false;
    position.Reset();
    EXPECT_EQ(position.GetPoint(), Point(0.5, 0.5));
    EXPECT_EQ(position.rotationAngle, 0.0);
    EXPECT_FALSE(position.positionDefault);
}

TEST(PositionType, CropReExpressesTheCentreInTheKeptRectangle)
{
    PositionType centred;
    centred.Crop(Conf::FrameInfo(1000, 800), ROI(250, 200, 500, 400));
    EXPECT_DOUBLE_EQ(centred.x, 0.5);
    EXPECT_DOUBLE_EQ(centred.y, 0.5);

    PositionType corner(0.25, 0.25);
    corner.Crop(Conf::FrameInfo(1000, 800), ROI(250, 200, 500, 400));
    EXPECT_DOUBLE_EQ(corner.x, 0.0);
    EXPECT_DOUBLE_EQ(corner.y, 0.0);
}

TEST(PositionType, CropToARectangleWithoutAreaKeepsThePosition)
{
    for (const ROI roi : {ROI(10, 10, 0, 100), ROI(10, 10, 100, 0)}) {
        PositionType position(0.3, 0.6);
        position.Crop(Conf::FrameInfo(1000, 800), roi);
        EXPECT_EQ(position, PositionType(0.3, 0.6));
    }
}

TEST(PositionType, PointsAreEqualOnlyStrictlyWithinTheTolerance)
{
    EXPECT_TRUE(PhotoCore::IsEqual(Point(0.1, 0.2), Point(0.100009, 0.2)));
    EXPECT_FALSE(PhotoCore::IsEqual(Point(0.1, 0.2), Point(0.1, 0.20002)));
}

} // namespace
